/*
 * Keeps a copy of each dialog in order, counts dismissals and folds the thread check of both calls
 * into one flag.
 */
#pragma once

#include "app/DialogPresenter.h"
#include "platform/foundation/RunLoop.h"

#include <vector>

// Records the dialogs UIController puts on screen, and whether each came on the
// main thread.
class RecordingPresenter : public DialogPresenter {
public:
    void present(const Dialog& dialog) override
    {
        shown.push_back(dialog);
        // Once false, the flag stays false: a later call on the main thread cannot hide an earlier
        // one from elsewhere.
        allOnMainThread = allOnMainThread && platform::RunLoop::main().isCurrentThread();
    }
    void dismissAll() override
    {
        ++dismissals;
        allOnMainThread = allOnMainThread && platform::RunLoop::main().isCurrentThread();
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& dialog : shown)
            texts.push_back(dialog.message);
        return texts;
    }

    std::vector<Dialog> shown;
    int dismissals = 0;
    bool allOnMainThread = true;
};

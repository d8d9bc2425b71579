// The layout loader on a damaged layout file, built for a screen that declares a
// few outlets and actions. Whatever the file says, the loader builds the tree or
// reports InterfaceLoader::Error; nothing else may escape it.
// Libraries: platform_ui

#include "FuzzCheck.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/InterfaceTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>

using namespace platform;

namespace {

class FuzzScreen : public ViewController {
public:
    const InterfaceTable& interfaceTable() const override
    {
        // Built once and shared by all instances, which works because it holds member pointers
        // rather than addresses inside one screen. It starts from the base controller's table, so
        // the outlets and actions declared there stay reachable.
        static const InterfaceTable table = InterfaceTable("FuzzScreen", &ViewController::baseInterfaceTable())
                                                .outlet("btnStart", &FuzzScreen::btnStart)
                                                .outlet("lblTitle", &FuzzScreen::lblTitle)
                                                .outlet("imgBoard", &FuzzScreen::imgBoard)
                                                .outlet("txtUser", &FuzzScreen::txtUser)
                                                .action("clickStartGame", &FuzzScreen::clickStartGame)
                                                .action("doTouch", &FuzzScreen::doTouch);
        return table;
    }

    // The two actions differ in shape, one taking the sending control and one taking nothing, so a
    // layout can bind either form.
    void clickStartGame(Control&) {}
    void doTouch() {}

    std::shared_ptr<Button> btnStart;
    std::shared_ptr<Label> lblTitle;
    std::shared_ptr<ImageView> imgBoard;
    std::shared_ptr<TextField> txtUser;
};

// Views in the tree under `view`, itself included.
std::size_t treeSize(const View& view, int depth = 0)
{
    // Bounds the recursion: the root counts as depth 0, so a chain of 10,000 views passes and one
    // more level fails here.
    FUZZ_CHECK(depth < 10000);
    std::size_t size = 1;
    for (const auto& child : view.subviews()) {
        FUZZ_CHECK(child->superview() == &view);
        size += treeSize(*child, depth + 1);
    }
    return size;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RunLoop::main().bindToCurrentThread();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // With exceptions turned off, malformed JSON comes back as a discarded value, and the input
    // ends before a screen is made.
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded())
        return 0;
    FuzzScreen owner;
    try {
        for (const auto& view : InterfaceLoader::build(document, owner, "Fuzz.json")) {
            // What build returns are roots, so a parent here would mean a view listed both at the
            // top and inside a tree.
            FUZZ_CHECK(view != nullptr && view->superview() == nullptr);
            // The count is dropped; the walk is made for its checks on parent links and depth.
            treeSize(*view);
        }
    } catch (const InterfaceLoader::Error&) {
    }
    // Reached after a load error too, so the shared main loop is reset before the next input
    // either way.
    RunLoop::main().reset();
    return 0;
}

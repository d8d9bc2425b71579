#pragma once

#include "platform/media/SoundBackend.h"
#include "platform/media/SystemSound.h"

#include <memory>
#include <utility>

namespace testing_support {

// Puts a sound backend in for as long as it lives, then silence again. A new
// backend forgets the sounds loaded so far: the caller has the resources load
// them again.
class SoundBackendInUse {
public:
    explicit SoundBackendInUse(std::shared_ptr<platform::SoundBackend> backend)
    {
        platform::SystemSound::shared().setBackend(std::move(backend));
    }
    ~SoundBackendInUse() { platform::SystemSound::shared().setBackend(nullptr); }
    SoundBackendInUse(const SoundBackendInUse&) = delete;
    SoundBackendInUse& operator=(const SoundBackendInUse&) = delete;
};

} // namespace testing_support

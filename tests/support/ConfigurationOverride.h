#pragma once

#include "app/Resources.h"
#include "platform/foundation/ResourceDirectory.h"
#include "support/TemporaryDirectory.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace testing_support {

// Header only: it restarts the application's Resources, which the support
// library itself does not link.
// A resource folder like the shipped one whose configuration differs in the
// values given; the resources use it while this lives.
class ConfigurationOverride {
public:
    explicit ConfigurationOverride(const nlohmann::json& values)
    {
        namespace fs = std::filesystem;
        const fs::path shipped = platform::ResourceDirectory::root();
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "config")
                fs::create_directory_symlink(entry.path(), m_folder.path() / entry.path().filename());
        }
        fs::create_directory(m_folder.path() / "config");
        for (const auto& entry : fs::directory_iterator(shipped / "config")) {
            if (entry.path().filename() != "VuroOnlineConfig.json")
                fs::create_symlink(entry.path(), m_folder.path() / "config" / entry.path().filename());
        }
        std::ifstream in(shipped / "config" / "VuroOnlineConfig.json");
        auto config = nlohmann::json::parse(in);
        config.update(values);
        std::ofstream(m_folder.path() / "config" / "VuroOnlineConfig.json") << config.dump();
        // The test run names the shipped folder in the environment, which wins over
        // a folder set in code.
        if (const char* named = std::getenv("VURO_RESOURCES"))
            m_named = named;
        ::setenv("VURO_RESOURCES", m_folder.path().c_str(), 1);
        Resources::resetForTesting();
    }
    ~ConfigurationOverride()
    {
        if (m_named)
            ::setenv("VURO_RESOURCES", m_named->c_str(), 1);
        else
            ::unsetenv("VURO_RESOURCES");
        Resources::resetForTesting();
    }

private:
    std::optional<std::string> m_named;
    testing_support::TemporaryDirectory m_folder;
};

} // namespace testing_support

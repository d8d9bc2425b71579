#include "platform/foundation/UserDefaults.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using platform::UserDefaults;
namespace fs = std::filesystem;

namespace {

fs::path scratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "vuro-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return ::mkdtemp(buffer.data());
}

// One durable write of a picture into a cache that already holds `range(0)` pictures
// of 8 KB: the cost the reading thread pays for each downloaded avatar.
void cachePicture(benchmark::State& state)
{
    const fs::path folder = scratchFolder();
    {
        UserDefaults defaults(folder / "settings.json");
        const UserDefaults::Bytes picture(8 * 1024, 0x5a);
        for (int id = 0; id < state.range(0); ++id)
            defaults.setData(picture, std::to_string(id));
        int id = 0;
        for (auto _ : state)
            defaults.setData(picture, std::to_string(1000000 + id++));
    }
    fs::remove_all(folder);
}
BENCHMARK(cachePicture)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A small setting changed while the picture cache holds `range(0)` pictures.
void changeSetting(benchmark::State& state)
{
    const fs::path folder = scratchFolder();
    {
        UserDefaults defaults(folder / "settings.json");
        const UserDefaults::Bytes picture(8 * 1024, 0x5a);
        for (int id = 0; id < state.range(0); ++id)
            defaults.setData(picture, std::to_string(id));
        bool on = false;
        for (auto _ : state)
            defaults.setBool(on = !on, "savedSound");
    }
    fs::remove_all(folder);
}
BENCHMARK(changeSetting)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

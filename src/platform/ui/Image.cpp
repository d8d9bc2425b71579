/*
 * Finds bundled pictures by name, reads their size from the file header and shares one object per
 * name and device kind. named() looks in the cache, chooses between the device's copy and the
 * shared file, then reads the header with readHead() and readSize(). The cache and the list of
 * device copies sit behind one mutex, which is released while picture files are read. Pictures
 * that cannot be found are not cached, so each request looks at the files again.
 */
#include "platform/ui/Image.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/ui/Device.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

namespace platform {

namespace {

// Callers check that `at + bytes` lies within `b`; 0x01 0x2C gives 300.
std::uint32_t bigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | b[at + static_cast<std::size_t>(i)];
    return value;
}

bool readJpegSize(const std::vector<std::uint8_t>& b, Size& size)
{
    // Segments start after the two-byte start marker. The loop's bound keeps the reads below, up
    // to at + 8, inside the buffer.
    std::size_t at = 2;
    while (at + 9 < b.size()) {
        if (b[at] != 0xFF)
            return false;
        const std::uint8_t marker = b[at + 1];
        // 0xFF may be repeated as fill before a marker, so one byte is skipped and the test made
        // again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::uint32_t length = bigEndian(b, at + 2, 2);
        // These codes are the frame headers, which hold the size; C4, C8 and CC fall in the same
        // range but mean other things. Height comes before width in them.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            size = {static_cast<double>(bigEndian(b, at + 7, 2)), static_cast<double>(bigEndian(b, at + 5, 2))};
            return size.width > 0 && size.height > 0;
        }
        // The length counts its own two bytes, so less than 2 is malformed. With a length of 16
        // the next marker is 18 bytes on.
        if (length < 2)
            return false;
        at += 2 + length;
    }
    return false;
}

std::mutex& cacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::shared_ptr<const Image>, std::less<>>& cache()
{
    static std::map<std::string, std::shared_ptr<const Image>, std::less<>> images;
    return images;
}

// The names of the devices' own copies in the pictures folder ("x~iphone.png"),
// read once: most pictures have none, and are then not looked for.
using DeviceCopies = std::map<std::filesystem::path, std::set<std::string>>;

DeviceCopies& deviceCopies()
{
    static DeviceCopies copies;
    return copies;
}

// Called with the cache's lock held.
bool hasDeviceCopy(const std::filesystem::path& relative)
{
    const auto folder = ResourceDirectory::pathOf(relative.parent_path());
    // try_emplace() marks the folder as listed even when it is empty or cannot be read, so the
    // directory is walked once until clearCache().
    auto [names, added] = deviceCopies().try_emplace(folder);
    if (added) {
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            auto name = entry->path().filename().string();
            if (name.find('~') != std::string::npos)
                names->second.insert(std::move(name));
        }
    }
    return names->second.count(relative.filename().string()) > 0;
}

// Enough of a file to find its size in any header we read.
std::vector<std::uint8_t> readHead(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    // PNG and GIF give their size in the first bytes; a JPEG's may follow long
    // blocks of other data.
    std::vector<std::uint8_t> bytes(64);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return bytes;
    const std::size_t head = bytes.size();
    bytes.resize(64 * 1024);
    in.read(reinterpret_cast<char*>(bytes.data() + head), static_cast<std::streamsize>(bytes.size() - head));
    bytes.resize(head + static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

bool Image::readSize(const std::vector<std::uint8_t>& b, Size& size)
{
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Width and height are the first fields of the header chunk, at bytes 16 and 20, hence the 24
    // bytes needed.
    if (b.size() >= 24 && std::equal(png, png + 8, b.begin())) {
        size = {static_cast<double>(bigEndian(b, 16, 4)), static_cast<double>(bigEndian(b, 20, 4))};
        return size.width > 0 && size.height > 0;
    }
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8)
        return readJpegSize(b, size);
    if (b.size() >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
        // GIF stores the low byte first: 0x40 0x01 is 320.
        size = {static_cast<double>(b[6] | (b[7] << 8)), static_cast<double>(b[8] | (b[9] << 8))};
        return size.width > 0 && size.height > 0;
    }
    return false;
}

std::shared_ptr<const Image> Image::named(std::string_view name)
{
    if (name.empty())
        return nullptr;
    // The device's own copy, "<name>~iphone.png" or "<name>~ipad.png", drawn at
    // the size that device shows the picture, is loaded in place of the shared
    // one: the phone never decodes a tablet-size screen.
    const std::string_view device = Device::isPad() ? "~ipad" : "~iphone";
    // The device is part of the key, so a picture cached for a phone is not returned when isPad()
    // answers true.
    const std::string key = std::string(name) + '\n' + std::string(device);
    {
        std::lock_guard lock(cacheMutex());
        if (auto found = cache().find(key); found != cache().end())
            return found->second;
    }
    std::filesystem::path relative = std::filesystem::path("images") / std::string(name);
    if (!relative.has_extension())
        relative += ".png";
    std::filesystem::path own = relative;
    // On a phone "images/x.png" becomes "images/x~iphone.png".
    own.replace_filename(relative.stem().string() + std::string(device) + relative.extension().string());
    bool hasCopy = false;
    {
        std::lock_guard lock(cacheMutex());
        hasCopy = hasDeviceCopy(own);
    }
    Size size;
    auto path = ResourceDirectory::pathOf(hasCopy ? own : relative);
    if (!readSize(readHead(path), size)) {
        // A device copy whose header cannot be read falls back to the shared file.
        path = ResourceDirectory::pathOf(relative);
        if (!hasCopy || !readSize(readHead(path), size))
            return nullptr;
    }
    auto image = std::make_shared<Image>();
    image->m_name = std::string(name);
    image->m_path = path.string();
    image->m_size = size;
    std::lock_guard lock(cacheMutex());
    // Another thread may have stored the same picture while the lock was free; emplace() then
    // keeps the first one and both callers share it.
    return cache().emplace(key, std::move(image)).first->second;
}

Size Image::sharedSize(std::string_view name)
{
    if (name.empty())
        return {};
    std::filesystem::path relative = std::filesystem::path("images") / std::string(name);
    if (!relative.has_extension())
        relative += ".png";
    Size size;
    // readSize() can fill in one side and still fail, as with a zero height, so an empty size is
    // returned instead of `size`.
    if (!readSize(readHead(ResourceDirectory::pathOf(relative)), size))
        return {};
    return size;
}

std::shared_ptr<const Image> Image::namedOrStandIn(std::string_view name)
{
    if (auto image = named(name))
        return image;
    if (name.empty())
        return nullptr;
    static std::mutex standInMutex;
    static std::map<std::string, std::shared_ptr<const Image>, std::less<>> standIns;
    std::lock_guard lock(standInMutex);
    if (auto found = standIns.find(name); found != standIns.end())
        return found->second;
    Log::format("Picture \"%.*s\" is missing; showing a placeholder", static_cast<int>(name.size()), name.data());
    auto image = std::make_shared<Image>();
    image->m_name = std::string(name);
    image->m_missing = true;
    return standIns.emplace(std::string(name), std::move(image)).first->second;
}

std::shared_ptr<const Image> Image::fromData(std::vector<std::uint8_t> bytes)
{
    Size size;
    if (!readSize(bytes, size))
        return nullptr;
    auto image = std::make_shared<Image>();
    image->m_size = size;
    image->m_data = std::move(bytes);
    return image;
}

std::shared_ptr<const Image> Image::blank(Size size, std::string name)
{
    auto image = std::make_shared<Image>();
    image->m_size = size;
    image->m_name = std::move(name);
    return image;
}

void Image::clearCache()
{
    std::lock_guard lock(cacheMutex());
    cache().clear();
    deviceCopies().clear();
}

std::shared_ptr<const Image> Image::stretchable(int leftCapWidth, int topCapHeight) const
{
    // Works on a copy, as the original may be shared through the cache; the result is not cached.
    auto image = std::make_shared<Image>(*this);
    image->m_leftCap = leftCapWidth;
    image->m_topCap = topCapHeight;
    return image;
}

} // namespace platform

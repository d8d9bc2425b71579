#pragma once

#include "platform/ui/Size.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A picture: a bundled file found by name, or bytes received from the server.
// Only its size is read here (from the file's header); the renderer decodes the
// pixels. Pictures are shared and never change.
class Image {
public:
    // The bundled picture "images/<name>" (".png" added when the name has no
    // extension); nullptr when there is none. Pictures are cached by name.
    static std::shared_ptr<const Image> named(std::string_view name);
    // For showing: the bundled picture, or when there is none a stand-in that keeps
    // the name and has no size, which the renderer draws as a labelled placeholder
    // filling its view. Logged once per name.
    static std::shared_ptr<const Image> namedOrStandIn(std::string_view name);
    // The size of the shared file "images/<name>" itself, whatever copy a device
    // loads in its place (e.g. a tablet's larger one); empty when there is none.
    static Size sharedSize(std::string_view name);
    // A PNG, JPEG or GIF in memory; nullptr when the bytes are not one of them.
    static std::shared_ptr<const Image> fromData(std::vector<std::uint8_t> bytes);
    // A blank picture of a size, for tests and drawn content.
    static std::shared_ptr<const Image> blank(Size size, std::string name = {});
    // Drops the name cache (tests that change the resource directory).
    static void clearCache();

    const std::string& name() const { return m_name; }
    // True for the stand-in of a bundled picture that does not exist.
    bool isMissing() const { return m_missing; }
    Size size() const { return m_size; }
    // The file to decode, for a bundled picture; else the bytes.
    const std::string& path() const { return m_path; }
    const std::vector<std::uint8_t>& data() const { return m_data; }

    // The same picture stretched by its middle: `leftCapWidth` columns on the left
    // and `topCapHeight` rows on top stay as they are (the platform mirrors them
    // to the right and bottom).
    std::shared_ptr<const Image> stretchable(int leftCapWidth, int topCapHeight) const;
    int leftCapWidth() const { return m_leftCap; }
    int topCapHeight() const { return m_topCap; }

    // Width and height from a PNG, JPEG or GIF header.
    static bool readSize(const std::vector<std::uint8_t>& bytes, Size& size);

private:
    std::string m_name;
    std::string m_path;
    std::vector<std::uint8_t> m_data;
    Size m_size;
    int m_leftCap = 0;
    int m_topCap = 0;
    bool m_missing = false;
};

} // namespace platform

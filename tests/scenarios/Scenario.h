#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A scenario read from its file: one step a line, with the steps of included
// files in their place. Words are split at spaces; a part of a word in double
// quotes may hold spaces (utf:"a b", "Đăng nhập"; \" and \\ inside stand for
// themselves). A line starting with # is a comment.
class Scenario {
public:
    struct Step {
        std::filesystem::path file;
        int line = 0;
        std::vector<std::string> words;
        std::string source; // the line as written

        // "file:line" for messages.
        std::string where() const;
    };

    // Throws std::runtime_error naming the file and line of what cannot be read.
    static Scenario load(const std::filesystem::path& file);

    const std::string& name() const { return m_name; }
    const std::vector<Step>& steps() const { return m_steps; }

    static std::vector<std::string> splitWords(const std::string& line);

private:
    void read(const std::filesystem::path& file, int depth);

    std::string m_name;
    std::vector<Step> m_steps;
};

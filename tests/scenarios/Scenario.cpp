/*
 * Turns a scenario file into a flat list of steps. load() starts read() at depth zero; read() goes
 * through the lines, splits each into words and either stores a step or, for an include, calls
 * itself on the named file, so included steps land where the include stood. Errors from
 * splitWords() know no place and get the file and line added in read().
 */
#include "Scenario.h"

#include <fstream>
#include <stdexcept>

namespace {

// The first file is at depth 0, so eight includes inside one another are read and a ninth is
// refused.
constexpr int kMaxIncludeDepth = 8;

} // namespace

std::string Scenario::Step::where() const { return file.filename().string() + ":" + std::to_string(line); }

std::vector<std::string> Scenario::splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        // A word runs to the next space outside double quotes; the quotes go.
        std::string word;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            // Quotes may open anywhere in a word: utf:"a b" gives the single word utf:a b, and ""
            // gives an empty word that is still kept.
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                // Inside quotes a backslash passes the next character through unchanged; outside
                // them it is an ordinary character.
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed)
                throw std::runtime_error("a quoted text is not closed");
        }
        words.push_back(std::move(word));
    }
    return words;
}

Scenario Scenario::load(const std::filesystem::path& file)
{
    Scenario scenario;
    scenario.m_name = file.stem().string();
    scenario.read(file, 0);
    return scenario;
}

void Scenario::read(const std::filesystem::path& file, int depth)
{
    if (depth > kMaxIncludeDepth)
        throw std::runtime_error(file.string() + ": included too deeply (a loop of includes?)");
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        Step step{file, number, {}, line.substr(first)};
        try {
            step.words = splitWords(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(step.where() + ": " + error.what());
        }
        // A line that got this far holds at least one word, so front() is there.
        if (step.words.front() == "include") {
            if (step.words.size() != 2)
                throw std::runtime_error(step.where() + ": include takes one file");
            // The path is taken from the folder of the including file, not from the working
            // directory.
            read(file.parent_path() / step.words[1], depth + 1);
            continue;
        }
        m_steps.push_back(std::move(step));
    }
}

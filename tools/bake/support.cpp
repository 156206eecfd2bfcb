/*
 * Reads and writes whole files, cuts text into trimmed pieces and numbers, and spreads numbered
 * work over threads. parseNumbers builds on split, and split on trim, so blanks and empty pieces
 * are gone before a number is parsed.
 */
#include "support.hpp"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <sstream>
#include <thread>

namespace daybook::bake {

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Error("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has an empty parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside the target, so the rename stays within one file system. The random
    // ending keeps parallel writers apart.
    const fs::path draft = fmt::format("{}.{:08x}", file.string(), g_random_int());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so the check must come after it to notice a full
    // disk.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw Error("cannot write {}", file.string());
    }
    fs::rename(draft, file);
}

// The result points into `text`, which must outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlank);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // With no separator left, the rest is the last piece. `a||b` gives two pieces, so a caller
        // that counts them does not see the empty cell.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = trim(text.substr(start, end - start)); !piece.empty())
            pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

double parseNumber(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Comparing with the end refuses trailing characters, as in `12px`.
    if (result.ec != std::errc() || result.ptr != end)
        throw Error("\"{}\" is not a number", text);
    return number;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& piece : split(text, " ,"))
        numbers.push_back(parseNumber(piece));
    return numbers;
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // Declared after `next`, so the threads are joined before the counter they share goes away.
    // hardware_concurrency may return 0, hence the minimum of one.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++)
                work(index);
        });
}

} // namespace daybook::bake

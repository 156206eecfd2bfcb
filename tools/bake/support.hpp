// What every part of the baker leans on: its exception, whole files, a little text handling and threads.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace daybook::bake {

namespace fs = std::filesystem;

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> text, Args&&... args)
        : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

std::string readFile(const fs::path& file);

// Makes the folder if need be. A reader sees the old file or the new one, never a part.
void writeFile(const fs::path& file, std::string_view bytes);

std::string_view trim(std::string_view text);

// The trimmed pieces between any of the separators; empty ones are left out.
std::vector<std::string> split(std::string_view text, std::string_view separators);

double parseNumber(std::string_view text);

// Numbers parted by spaces or commas.
std::vector<double> parseNumbers(std::string_view text);

// Calls `work(0)` to `work(count - 1)` on every processor. `work` must not throw.
void inParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace daybook::bake

/*
 * Runs programs with no input and with all that they print caught in a log, inside a uniquely
 * named folder that is deleted with the Workbench. Each run() overwrites the log of the one
 * before, so the text is handed back as a string.
 */
#include "workbench.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace daybook::bake {

Workbench::Workbench() {
    std::string name = fs::temp_directory_path() / "daybook-bake-XXXXXX";
    // mkdtemp() writes the real name over the X's in place, so pFolder can be set only afterwards.
    if (!mkdtemp(name.data()))
        throw Error("cannot make {}", name);
    pFolder = name;
}

Workbench::~Workbench() {
    // With an error code to fill, remove_all() does not throw for a file that cannot be deleted,
    // which would end the program from a destructor.
    std::error_code ignored;
    fs::remove_all(pFolder, ignored);
}

std::string Workbench::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = file("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The actions run in the order they were added: standard error must follow standard output
    // after that has been opened on the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw Error("cannot run {}: {}", command[0], std::strerror(failure));

    int status = 0;
    // The raw status is zero only for a normal exit with code 0, so death by a signal counts as
    // failure too.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw Error("{} failed: {}", command[0], trim(readFile(log)));
    return readFile(log);
}

} // namespace daybook::bake

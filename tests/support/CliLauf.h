#pragma once

#include "ShellWort.h"
#include "TempOrdner.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#ifndef BRAX_CLI
#error "CliLauf.h needs BRAX_CLI, the path of the built brax-cli"
#endif

namespace brax::test {

// One run of brax-cli: exit status (-1 if it did not exit normally) and what it wrote.
struct CliLauf {
    int status;
    std::string aus;
    std::string fehler;
};

// Runs brax-cli with `argumente` (shell syntax) through the shell, its output caught in files below
// `ordner`. `vorspann` goes in front of the command, e.g. environment settings.
inline CliLauf starteCli(const std::string& argumente, const TempOrdner& ordner, const std::string& vorspann = {})
{
    const auto aus = ordner / "stdout";
    const auto fehler = ordner / "stderr";
    const std::string befehl
        = vorspann + BRAX_CLI + " " + argumente + " >" + shellWort(aus.string()) + " 2>" + shellWort(fehler.string());
    const int roh = std::system(befehl.c_str());
    return {WIFEXITED(roh) ? WEXITSTATUS(roh) : -1, dateiLesen(aus), dateiLesen(fehler)};
}

// How often `teil` stands in `text` (overlapping places counted).
inline int vorkommen(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
        ++n;
    return n;
}

}  // namespace brax::test

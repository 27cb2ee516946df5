/*
 * Parses the command line and runs the command; a bad call prints the reason and usage and returns
 * kFalscherAufruf.
 */
#include "cli/Befehle.h"

#include <iostream>

int main(int argc, char** argv)
{
    brax::Aufruf aufruf;
    std::string fehler;
    if (!brax::aufrufLesen(argc, argv, aufruf, fehler)) {
        std::cerr << fehler << "\n\n" << brax::nutzungText();
        return brax::kFalscherAufruf;
    }
    return brax::befehlAusfuehren(aufruf, std::cout, std::cerr);
}

// One file of tests/walkthroughs, taken apart. The README there gives the format.
#pragma once

#include <set>
#include <string>
#include <vector>

struct Walkthrough {
    // The names of the commands that have one.
    static std::vector<std::string> commands();

    Walkthrough(const std::string& command, std::string tempFolder);

    // Draws its shapes and writes its files.
    void layOut() const;

    std::vector<std::string> preparation;
    std::vector<std::string> steps; // the first is the command's name
    std::vector<std::string> messages;
    std::set<std::string> variablesSet;
    bool drawsNothing = false;
    bool keepsUnfinishedWork = false;

private:
    void takeComment(const std::string& comment);

    std::string m_tempFolder;
    std::vector<std::string> m_comments;
};

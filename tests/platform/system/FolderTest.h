// The fixture of tests that work on files: a fresh folder, and its entries by name.
#pragma once

#include "support/Places.h"
#include "support/UserFolder.h"
#include "system/Paths.h"

#include <host/Strings.h>

#include <gtest/gtest.h>

#include <filesystem>

struct FolderTest : testing::Test {
    support::UserFolder folder;

    /// The path as the module spells it.
    CString at(const std::string& name) const { return host::modulePath(folder.path(name)); }
    std::string read(const std::string& name) const { return support::readFile(folder.path(name)).value(); }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        support::writeFile(folder.path(name), bytes);
        return folder.path(name);
    }

    /// A file of fixtures/ beside these tests, copied into the folder under its own name.
    std::string copyFixture(const std::string& name) const
    {
        return write(name,
                     support::readFile(places::sourceFolder() + "/tests/platform/system/fixtures/" + name).value());
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            found.push_back(entry.path().filename());
        return found;
    }
};

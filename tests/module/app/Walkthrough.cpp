/*
 * Turns a .scr file of the walkthrough folder into lines to play, expectations to check and a
 * drawing to start from. The constructor splits the lines and hands those that begin with "; " to
 * takeComment, which picks out the expectations and keeps every comment. Nothing is drawn or
 * written until layOut goes through the kept comments in file order, so a drawing and the
 * temporary folder must be ready by then.
 */
#include "Walkthrough.h"

#include "support/Drawing.h"
#include "support/Places.h"
#include "support/UserFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace support;

namespace {

std::filesystem::path walkthroughFolder()
{
    return places::sourceFolder() + "/tests/walkthroughs";
}

// Reads a pair such as 3640,2730. A word that is no number makes the stream fail, which is how a
// list of vertices ends.
std::istream& operator>>(std::istream& words, Point& point)
{
    char comma = 0;
    return words >> point.x >> comma >> point.y;
}

// Each condition tests the kind before it reads, so a kind that does not match leaves the words
// untouched for the next branch. A comment of no known kind draws nothing.
void draw(const std::string& kind, std::istringstream& words, const std::string& layer)
{
    if (Line line; kind == "line" && words >> line.from >> line.to) {
        add(line, layer);
    } else if (Circle circle; kind == "circle" && words >> circle.centre >> circle.radius) {
        add(circle, layer);
    } else if (Arc arc; kind == "arc" && words >> arc.centre >> arc.radius >> arc.startAngle >> arc.endAngle) {
        add(arc, layer);
    } else if (Text text;
               kind == "text" && std::getline(words >> text.place >> text.height >> std::ws, text.contents)) {
        add(text, layer);
    } else if (kind == "polyline") {
        // str() gives the whole comment however much has been read, so the last word is known
        // before the vertices are. The loop below then stops at "closed".
        Polyline polyline{{}, words.str().ends_with("closed")};
        for (Point vertex; words >> vertex;)
            polyline.vertices.push_back(vertex);
        add(polyline, layer);
    }
}

} // namespace

std::vector<std::string> Walkthrough::commands()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(walkthroughFolder())) {
        if (entry.path().extension() == ".scr")
            names.push_back(entry.path().stem());
    }
    // A directory is listed in no particular order; sorting keeps the order of the tests steady.
    std::sort(names.begin(), names.end());
    return names;
}

Walkthrough::Walkthrough(const std::string& command, std::string tempFolder) : m_tempFolder(std::move(tempFolder))
{
    const std::string tempMark = "$TEMP";
    std::ifstream file(walkthroughFolder() / (command + ".scr"));
    for (std::string line; std::getline(file, line);) {
        // Done before the line is sorted, so the mark works in comments as well as in steps.
        if (const std::size_t mark = line.find(tempMark); mark != std::string::npos)
            line.replace(mark, tempMark.size(), m_tempFolder);
        // What was gathered so far becomes preparation, while the command's own line goes on to be
        // the first of the steps. If the name comes again, the earlier run joins the preparation
        // too.
        if (line == command) {
            preparation.insert(preparation.end(), steps.begin(), steps.end());
            steps.clear();
        }
        if (line.starts_with("; "))
            takeComment(line.substr(2));
        else
            steps.push_back(line);
    }
}

void Walkthrough::takeComment(const std::string& comment)
{
    // The text after the first word. Without a space, npos + 1 wraps to 0 and the whole comment is
    // taken.
    const std::string rest = comment.substr(comment.find(' ') + 1);
    drawsNothing |= comment == "draws nothing";
    keepsUnfinishedWork |= comment == "keeps unfinished work";
    if (comment.starts_with("says "))
        messages.push_back(rest);
    if (comment.starts_with("sets "))
        variablesSet.insert(rest);
    m_comments.push_back(comment);
}

void Walkthrough::layOut() const
{
    // An "on" comment holds for all shapes after it, until the next one.
    std::string layer;
    for (const std::string& comment : m_comments) {
        std::istringstream words(comment);
        std::string kind, name, bytes;
        words >> kind;
        if (kind == "on") {
            words >> layer;
        } else if (kind == "file" && words >> name) {
            // Each word becomes a line of its own: "file a.csv 1 2" writes 1 and 2 on two lines.
            for (std::string word; words >> word;)
                bytes += word + "\n";
            writeFile(m_tempFolder + "/" + name, bytes);
        } else {
            draw(kind, words, layer);
        }
    }
}

/*
 * Plays a person who answers whatever the host asks with seeded random input, from sensible clicks
 * to malformed words and extreme numbers. startCommand loads one command with the landmarks to aim
 * at; the next command prompt hands it over, and the one after that ends the input. Prompts,
 * message boxes, file choices and dialog actions all draw on the same generator and mostly add to
 * the same m_answers count, and once patience is gone the answers turn to ESC, No or Cancel so
 * that the command can end. Points share m_lastPoint, so later ones can repeat or nearly repeat
 * earlier ones. What was asked and answered goes to a log that the test prints with a failure.
 */
#include "RandomUser.h"

#include "dialogs/Dialog.h"
#include "system/Encoding.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace abuse {
namespace {

using host::Answer;
using host::Control;
using host::ControlKind;
using host::PromptKind;
using Buttons = host::MessageBox::Buttons;
using Choice = host::MessageBox::Choice;

/// A log longer than this keeps only its end: the answers that led to a fault come last.
constexpr std::size_t kLongestLog = 20000;
/// Actions on one dialog before OK or Cancel.
constexpr int kMostDialogActions = 8;
/// Dialogs that refuse to end after this many Cancels can only be a loop.
constexpr int kMostCancels = 100;

// Beside ordinary lengths and angles stand values at the edges of a double: 1e300 is finite but
// its square overflows, 1e-300 squared underflows to zero, and 1e999 is already too large to hold.
const std::vector<std::wstring> kNumbers{L"0",   L"-0",   L"1",     L"-1",    L"1e-9", L"0.0001", L"1e-300",
                                         L"1e9", L"1e15", L"1e300", L"-1e15", L"2.5",  L"100",    L"150",
                                         L"910", L"1820", L"3640",  L"-3640", L"45",   L"90",     L"360",
                                         L"720", L"nan",  L"inf",   L"1e999", L"0x10", L"3/4",    L"."};
// Text with formatting codes, an unclosed brace, wildcards, only a wide space, or far more
// characters than a label has. Number prompts do not draw on this list, but dialog fields do.
const std::vector<std::wstring> kTexts{L"",
                                       L"居間",
                                       L"A",
                                       L"1",
                                       L"-1.5",
                                       L"a b",
                                       L"%%c100",
                                       L"\\P",
                                       L"{\\fx;",
                                       L"<>",
                                       L"1e400",
                                       L"　",
                                       L"*",
                                       L"?",
                                       L";a:b",
                                       L"洋室 6帖",
                                       std::wstring(300, L'長'),
                                       std::wstring(2000, L'x')};
// Answers that fit hardly any prompt, among them coordinates with a number missing on one side of
// the comma and one with four numbers.
const std::vector<std::wstring> kWrongWords{L"ZZ", L"-", L"__", L"~", L"0,0,0,0", L"@", L"'", L"1,", L",1"};
// Each word is sent alone; the points that some of them call for come from the answers to later
// prompts.
const std::vector<std::wstring> kSelectionWords{L"ALL", L"L", L"W", L"C", L"P", L"R", L"A", L"U", L"F", L"WP", L"CP"};

/// The keywords of a prompt such as "...[Begin(BE)/End(E)] <1>: ": what is in brackets, else the word itself.
std::vector<std::wstring> keywordsIn(const std::wstring& text)
{
    std::vector<std::wstring> words;
    const std::size_t open = text.find(L'[');
    // If there is no opening bracket, the search starts at npos and finds nothing either, so the
    // test below covers both cases.
    const std::size_t close = text.find(L']', open);
    if (open == std::wstring::npos || close == std::wstring::npos)
        return words;
    const std::wstring inside = text.substr(open + 1, close - open - 1);
    std::size_t start = 0;
    // For "Begin(BE)/End(E)" the first pass takes "Begin(BE)" and keeps BE, the second takes
    // "End(E)" and keeps E. The last word has no slash after it, so stop becomes the size and
    // start ends one beyond it, which ends the loop.
    while (start <= inside.size()) {
        std::size_t stop = inside.find(L'/', start);
        if (stop == std::wstring::npos)
            stop = inside.size();
        std::wstring word = inside.substr(start, stop - start);
        const std::size_t left = word.find(L'(');
        const std::size_t right = word.find(L')', left);
        if (left != std::wstring::npos && right != std::wstring::npos)
            word = word.substr(left + 1, right - left - 1);
        // Leaving out empty words lets keyword() look at the first character without a check.
        if (!word.empty())
            words.push_back(word);
        start = stop + 1;
    }
    return words;
}

// Six decimals are written and z is dropped, so 0.1234567 becomes 0.123457 and an offset of 1e-9
// is lost. The log shows clicks in this form too, while the click itself carries the exact point.
std::wstring typedPoint(const AcGePoint3d& point)
{
    return host::fromUtf8(std::to_string(point.x) + "," + std::to_string(point.y));
}

/// Where most of the landmarks lie, with a margin: those far off, which absurd answers made, do not count.
Area areaAround(std::vector<AcGePoint3d> points)
{
    constexpr double kMargin = 2000;
    if (points.empty())
        return {-kMargin, -kMargin, kMargin, kMargin};
    // Takes the coordinate at the given tenth of the sorted order. With 11 points, share 1 reads
    // index 1 and share 9 index 9, so the lowest and the highest are passed over; with one point
    // both read index 0 and only the margin gives the area a size. nth_element reorders the
    // points, which is why they are taken by value.
    auto at = [&](std::size_t share, double AcGePoint3d::*axis) {
        const auto nth = points.begin() + static_cast<std::ptrdiff_t>((points.size() - 1) * share / 10);
        std::ranges::nth_element(points.begin(), nth, points.end(), {}, axis);
        return (*nth).*axis;
    };
    return {at(1, &AcGePoint3d::x) - kMargin, at(1, &AcGePoint3d::y) - kMargin, at(9, &AcGePoint3d::x) + kMargin,
            at(9, &AcGePoint3d::y) + kMargin};
}

// Decides what act() may choose. Its default branch clicks, so a kind let through here without a
// case of its own there would be clicked.
bool isUsable(const Control& control)
{
    if (!control.visible || !control.enabled || control.id == -1)
        return false;
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::Tabs:
        return true;
    case ControlKind::Edit:
        return control.takesTyping();
    default:
        return false;
    }
}

} // namespace

// The seed fixes the sequence of draws: adding, removing or reordering one changes the answers
// that follow it, and a known seed then plays a different run.
RandomUser::RandomUser(std::uint64_t seed, std::string folder) : m_random(seed), m_folder(std::move(folder)) {}

// Must come before the host runs, since an empty m_command reads as the end of the input. The log
// and the count start afresh, giving each command its full patience, while the generator, the last
// point and the number of saved files carry on from the command before.
void RandomUser::startCommand(std::wstring name, std::vector<AcGePoint3d> landmarks)
{
    m_command = std::move(name);
    m_landmarks = std::move(landmarks);
    m_area = areaAround(m_landmarks);
    m_log.clear();
    m_answers = 0;
}

std::size_t RandomUser::below(std::size_t count)
{
    // A count of zero would wrap count - 1 round to the largest value. The 0 returned instead is
    // no valid index, so callers must rule out an empty list themselves.
    return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
}

bool RandomUser::chance(int percent)
{
    // The draw is 0 to 99, so chance(4) holds for 0, 1, 2 and 3.
    return static_cast<int>(below(100)) < percent;
}

void RandomUser::note(std::string_view line)
{
    m_log.append(line).push_back('\n');
    if (m_echo)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    // Cutting to half the limit, from just over 20000 bytes to the last 10000, keeps the erase
    // from running again on each new line.
    if (m_log.size() > kLongestLog)
        m_log.erase(0, m_log.size() - kLongestLog / 2);
}

Answer RandomUser::ask(const host::Prompt& prompt)
{
    if (prompt.kind == PromptKind::Command) {
        if (m_command.empty())
            return Answer::endOfInput();
        note("command " + host::toUtf8(m_command));
        // The exchange empties m_command, so the command is given once and the next command prompt
        // ends the input.
        return Answer::typed(std::exchange(m_command, {}));
    }
    if (!isPatient())
        return answerWhenImpatient();
    ++m_answers;
    Answer answer;
    // Each chance applies to what the ones before left over: 4% ESC, about 5.8% an empty answer,
    // about 7.2% a keyword whatever the kind of prompt, and about 83% an answer chosen by kind.
    if (chance(4))
        answer = Answer::escape();
    else if (chance(6))
        answer = Answer::typed({});
    else if (chance(8))
        answer = keyword(prompt.text);
    else {
        switch (prompt.kind) {
        case PromptKind::Point:
            answer = point();
            break;
        case PromptKind::Distance:
        case PromptKind::Angle:
            answer = chance(25) ? point() : number(prompt.kind);
            break;
        case PromptKind::Integer:
        case PromptKind::Real:
            answer = number(prompt.kind);
            break;
        case PromptKind::Keyword:
            answer = chance(20) ? text() : keyword(prompt.text);
            break;
        case PromptKind::Text:
            answer = text();
            break;
        case PromptKind::Entity:
            answer = pick();
            break;
        case PromptKind::Selection:
            answer = selectionStep();
            break;
        // Command prompts were answered above.
        case PromptKind::Command:
            break;
        }
    }
    // Written before the host acts on the answer, so with echo on, the answer that brings down a
    // command has already been printed.
    note(host::toUtf8(prompt.text) + " <- " +
         (answer.kind == Answer::Kind::Click    ? "click " + host::toUtf8(typedPoint(answer.point))
          : answer.kind == Answer::Kind::Escape ? std::string("ESC")
                                                : "\"" + host::toUtf8(answer.text) + "\""));
    return answer;
}

Answer RandomUser::answerWhenImpatient()
{
    // The count goes on rising here: ESC is tried until it reaches twice kPatience, and a command
    // that still asks is then told that the input has ended.
    return ++m_answers < 2 * kPatience ? Answer::escape() : Answer::endOfInput();
}

// Half the draws aim at a landmark, two in ten fall anywhere in the area, and one in ten each
// gives the last point, a point 1e-9 beside it, or one far out. The near repeats make segments of
// no or almost no length.
AcGePoint3d RandomUser::somewhere()
{
    switch (below(10)) {
    case 0:
        return m_lastPoint;
    case 1:
        return m_lastPoint + AcGeVector3d(1e-9, 1e-9, 0);
    case 2: {
        // At 1e14 neighbouring doubles are 1/64 apart, so small offsets added there are rounded
        // away.
        const double far = chance(50) ? 1e7 : 1e14;
        return {chance(50) ? far : -far, chance(50) ? far : -far, 0};
    }
    case 3:
    case 4:
        return {std::uniform_real_distribution<double>(m_area.left, m_area.right)(m_random),
                std::uniform_real_distribution<double>(m_area.bottom, m_area.top)(m_random), 0};
    default:
        if (m_landmarks.empty())
            return {};
        AcGePoint3d landmark = oneOf(m_landmarks);
        if (chance(20))
            landmark += AcGeVector3d(std::uniform_real_distribution<double>(-5, 5)(m_random),
                                     std::uniform_real_distribution<double>(-5, 5)(m_random), 0);
        return landmark;
    }
}

Answer RandomUser::point()
{
    // The last point moves even when the answer below turns out to be a relative or wrong word, so
    // it is where the user aimed, not necessarily what the host received.
    m_lastPoint = chance(85) ? somewhere() : m_lastPoint;
    switch (below(10)) {
    case 0:
        return Answer::typed(oneOf(std::vector<std::wstring>{L"@0,0", L"@1e-9<45", L"@500<90", L"@-1e12,0", L"@"}));
    case 1:
        return Answer::typed(typedPoint(m_lastPoint));
    case 2:
        return Answer::typed(oneOf(kWrongWords));
    default:
        return Answer::click(m_lastPoint);
    }
}

std::wstring RandomUser::anyNumber()
{
    return chance(70) ? oneOf(kNumbers)
                      : host::fromUtf8(std::to_string(std::uniform_real_distribution<double>(-100, 10000)(m_random)));
}

Answer RandomUser::number(PromptKind kind)
{
    // The other 40% fall through to anyNumber, so an integer prompt also gets fractions, exponents
    // and "nan".
    if (kind == PromptKind::Integer && chance(60))
        return Answer::typed(oneOf(std::vector<std::wstring>{L"0", L"1", L"-1", L"2", L"3", L"7", L"1000000",
                                                             L"99999999999", L"2147483648", L"1.5"}));
    return Answer::typed(anyNumber());
}

Answer RandomUser::text()
{
    return Answer::typed(chance(20) ? anyNumber() : oneOf(kTexts));
}

Answer RandomUser::keyword(const std::wstring& promptText)
{
    const std::vector<std::wstring> words = keywordsIn(promptText);
    if (words.empty() || chance(15))
        return Answer::typed(oneOf(kWrongWords));
    std::wstring word = oneOf(words);
    // Only the first letter is changed, so BE is typed as bE; words that do not start with A to Z
    // stay as they are.
    if (chance(20) && word.front() >= L'A' && word.front() <= L'Z')
        word.front() = static_cast<wchar_t>(word.front() - L'A' + L'a'); // keywords take any case
    return Answer::typed(word);
}

Answer RandomUser::pick()
{
    m_lastPoint = chance(80) && !m_landmarks.empty() ? oneOf(m_landmarks) : somewhere();
    return chance(90) ? Answer::click(m_lastPoint) : Answer::typed(oneOf(kWrongWords));
}

Answer RandomUser::selectionStep()
{
    // An empty answer comes first at 30%, so selections tend to stay short; a word follows in
    // 17.5% of the steps and a pick in the remaining 52.5%.
    if (chance(30))
        return Answer::typed({});
    if (chance(25))
        return Answer::typed(oneOf(kSelectionWords));
    return pick();
}

void RandomUser::reject(std::wstring_view reason)
{
    note("  rejected: " + host::toUtf8(reason));
}

void RandomUser::print(std::wstring_view) {}

void RandomUser::showHelp(const std::wstring& path)
{
    note("help " + host::toUtf8(path));
}

host::MessageBox::Choice RandomUser::showMessage(const host::MessageBox& box)
{
    note("message " + host::toUtf8(box.text));
    std::vector<Choice> choices;
    switch (box.buttons) {
    case Buttons::Ok:
        // A box with OK alone offers no choice, so it is not counted as an answer.
        return Choice::Ok;
    case Buttons::OkCancel:
        choices = {Choice::Ok, Choice::Cancel};
        break;
    case Buttons::YesNo:
        choices = {Choice::Yes, Choice::No};
        break;
    case Buttons::YesNoCancel:
        choices = {Choice::Yes, Choice::No, Choice::Cancel};
        break;
    }
    // A Yes/No box has no Cancel to return, so No stands in for it.
    if (!isPatient())
        return box.buttons == Buttons::YesNo ? Choice::No : Choice::Cancel;
    ++m_answers;
    return oneOf(choices);
}

std::optional<std::wstring> RandomUser::chooseFile(const host::FileChoice& choice)
{
    note("file dialog " + host::toUtf8(choice.title));
    if (!isPatient() || chance(30))
        return std::nullopt;
    ++m_answers;
    namespace fs = std::filesystem;
    if (choice.kind == host::FileChoice::Kind::Folder)
        return host::fromUtf8(chance(80) ? m_folder : m_folder + "/absent");
    // The number runs 1, 2, 3, 0 and round again, so with four endings at most 16 names are used
    // and later saves meet the files of earlier ones.
    if (choice.kind == host::FileChoice::Kind::Save)
        return host::fromUtf8(m_folder + "/saved" + std::to_string(++m_savedFiles % 4) +
                              oneOf(std::vector<std::string>{".dwg", ".txt", ".csv", ""}));
    // A missing file and the folder itself are always among the candidates, so the list is not
    // empty even when the folder cannot be opened.
    std::vector<std::string> files{m_folder + "/absent.dwg", m_folder};
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, ignored))
        files.push_back(entry.path().string());
    return host::fromUtf8(oneOf(files));
}

void RandomUser::runDialog(host::Dialog& dialog)
{
    note("dialog " + host::toUtf8(dialog.text));
    const int actions = isPatient() ? static_cast<int>(below(kMostDialogActions + 1)) : 0;
    // Both tests are repeated for each action: a click may end the dialog, and message boxes or
    // file choices it brings up use the same patience. When patience is gone beforehand there are
    // no actions, and end() goes straight to Cancel.
    for (int action = 0; action < actions && !dialog.hasEnded() && isPatient(); ++action) {
        ++m_answers;
        act(dialog);
    }
    end(dialog);
}

void RandomUser::act(host::Dialog& dialog)
{
    // Gathered anew for each action, because the one before may have shown another page or
    // disabled a control. Controls on the shown page and those of the dialog around it are equally
    // likely.
    std::vector<Control*> usable;
    for (host::Dialog* owner : {dialog.shownPage(), &dialog}) {
        if (!owner)
            continue;
        for (Control& control : owner->controls()) {
            if (isUsable(control))
                usable.push_back(&control);
        }
    }
    if (usable.empty())
        return;
    Control& control = *oneOf(usable);
    note("  control " + std::to_string(control.id));
    switch (control.kind) {
    case ControlKind::Tabs:
        if (!control.items.empty())
            dialog.showPage(static_cast<int>(below(control.items.size())));
        break;
    case ControlKind::Edit:
        dialog.type(control, chance(70) ? anyNumber() : oneOf(kTexts));
        dialog.leave(control);
        break;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
        if (control.takesTyping() && chance(30)) {
            dialog.type(control, chance(50) ? anyNumber() : oneOf(kTexts));
            dialog.leave(control);
        } else if (!control.items.empty()) {
            std::vector<int> chosen{static_cast<int>(below(control.items.size()))};
            if (control.allowsMultipleSelection() && chance(50))
                chosen.push_back(static_cast<int>(below(control.items.size())));
            if (control.allowsMultipleSelection() && chance(10))
                chosen.clear();
            // select() gets the rows in rising order without repeats: draws of 5 and 2 become 2
            // and 5, and 3 drawn twice becomes a single 3.
            std::ranges::sort(chosen);
            chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
            dialog.select(control, chosen);
        }
        break;
    default:
        dialog.click(control);
        break;
    }
}

// OK, or Cancel when OK does not end it.
void RandomUser::end(host::Dialog& dialog)
{
    // accept() may leave the dialog open, for instance when an entry is refused, so the loop below
    // checks again and cancels if needed. A dialog that an action has already ended passes through
    // both untouched.
    if (!dialog.hasEnded() && isPatient() && chance(75)) {
        note("  OK");
        dialog.accept();
    }
    for (int cancels = 0; !dialog.hasEnded(); ++cancels) {
        // Checked before each Cancel, so 100 are tried before the command is abandoned by
        // exception; without this limit a dialog that refuses to close would hang the run.
        if (cancels == kMostCancels)
            throw host::CommandAbandoned();
        note("  Cancel");
        dialog.cancel();
    }
}

} // namespace abuse

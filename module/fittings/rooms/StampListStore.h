// A name list (文字定義ファイル, ".txs"): texts grouped by category, for room names and stamps.
//
// The file is in the profile format, with one section "Stamp". Each key is a category and its value the category's
// texts joined by ",", so a text can hold no comma. Categories and texts are compared exactly.
#pragma once

#include "settings/CclsIniIO.h"

#include <memory>

class StampListStore {
public:
    // Every operation of a store without a path fails.
    StampListStore() = default;
    explicit StampListStore(const CString& path);

    void setPath(const CString& path);

    // False for a missing or empty category. Empty pieces are texts too.
    bool readTexts(const CString& category, CStringArray& texts, bool sorted) const;
    // Appends the text unless the category holds it already (which is a success). False for a text with a comma,
    // and when the file could not be written.
    bool addText(const CString& category, const CString& text) const;
    // Drops every equal text; the category stays even when it is left empty. False when nothing matched.
    bool deleteText(const CString& category, const CString& text) const;
    bool deleteCategory(const CString& category) const;
    // In the order of the file. False when the list has no categories.
    bool categories(CStringArray& names) const;

    static bool isValidText(const CString& text) { return text.Find(L',') < 0; }

private:
    CString m_path;
    std::unique_ptr<CclsIniIO> m_pIniIO;
};

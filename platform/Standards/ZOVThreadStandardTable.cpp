// Thread standards read from their standard files.
#include "ZOVThreadStandardTable.h"

#include <cmath>
#include <filesystem>

#include "ZOVStdServices.h"

namespace {

// Loads one thread standard through the shared standard manager into a plain list of sizes and
// answers searches on it. Load picks the key, values and unit elements by their names and copies
// the rows, so later searches need no manager; Assign fills the same fields from another source.
// Searches by designation go through GetLabels, whose labels run parallel to _sizes. FindValue
// speaks in sheet rows, one more than the size's index, while GetSize takes the index itself.
const char* const kType = "thread";

bool Holds(const ZOVUnicodeString& iText, const char* iPart) { return iText.str().find(iPart) != std::string::npos; }

// "M10,5" <-> "M10.5": the decimal separator swapped when the text holds only one of the two.
ZOVUnicodeString SwapSeparator(const ZOVUnicodeString& iText) {
  std::string s = iText.str();
  const bool dot = s.find('.') != std::string::npos, comma = s.find(',') != std::string::npos;
  // Equal flags mean that the text holds neither separator or both, as in "M10" or "1.234,5"; such
  // a text comes back unchanged.
  if (dot == comma) return iText;
  for (char& c : s)
    if (c == (dot ? '.' : ',')) c = dot ? ',' : '.';
  return s;
}

}  // namespace

HRESULT ZOVThreadStandardTable::Load(const ZOVUnicodeString& iName) {
  _name = iName;
  _unit = ZOVUnicodeString();
  _headings[0] = _headings[1] = ZOVUnicodeString();
  _sizes.clear();
  // Filled in only after the last check that can fail, so it is still 0 after a failed load.
  _columns = 0;
  _why.clear();
  auto fail = [&](const std::string& iWhy) {
    _sizes.clear();
    _why = iWhy;
    return E_FAIL;
  };
  if (!ZOVStdServices::IsSafeName(iName)) return fail("thread standard name refused: \"" + iName.str() + "\"");
  ZOVIStandardManager_var manager = ZOVStdServices::GetStandardManager();
  ZOVIStandardValue_var values(manager.get());
  if (!manager || !values) return fail("no standard manager");
  const std::string key = std::string(kType) + ":" + iName.str();
  ZOVIStandardObject_var standard;
  if (FAILED(manager->GetStandard(key.c_str(), standard)) || !standard) return fail(manager->GetLastDiagnostic().str());

  // The key, values and unit elements; a later one of a role replaces an earlier one.
  ZOVUnicodeString keyItem, valuesItem, unitItem;
  for (int i = 1; i <= standard->GetNbChildren(); ++i) {
    ZOVIStandardObject_var child = standard->GetChild(i);
    if (!child) continue;
    const ZOVUnicodeString name = child->GetName();
    // Cuts off the standard's own key so that a standard with "Key" in its name does not make each
    // child match. For "thread:ISO.Values" the key has 10 characters, so 6 characters are taken
    // from offset 11: "Values".
    const ZOVUnicodeString own = name.SubString(key.size() + 1, name.GetLengthInByte() - (int)key.size() - 1);
    if (Holds(own, "Key"))
      keyItem = name;
    else if (Holds(own, "Values"))
      valuesItem = name;
    else if (Holds(own, "Unit"))
      unitItem = name;
  }
  // _headings has two places, so a key element with three or more texts is left out altogether
  // rather than read in part.
  if (!keyItem.IsNull() && values->GetValueType(keyItem) == ZOVStdText && values->GetNbValues(keyItem) < 3)
    for (int i = 1; i <= values->GetNbValues(keyItem); ++i) values->GetTextValue(keyItem, i, _headings[i - 1]);
  if (!unitItem.IsNull() && values->GetNbValues(unitItem) == 1) values->GetTextValue(unitItem, 1, _unit);

  ZOVListVal<ZOVUnicodeString> columns;
  if (valuesItem.IsNull() || FAILED(values->GetColumnNames(valuesItem, columns)) || columns.Size() < 3)
    return fail("thread standard " + iName.str() + " without a table of nominal diameter, pitch and minor diameter");
  _columns = columns.Size() >= 4 ? 4 : 3;
  const int count = values->GetNbValues(valuesItem);
  for (int r = 1; r <= count; ++r) {
    ZOVThreadSize size;
    double* reals[] = {&size.nominal, &size.pitch, &size.minor};
    // Columns are taken by position, whatever their names. A cell that cannot be read as a number
    // leaves the 0.0 the size started with, and the row is still kept so that the row count
    // matches the sheet.
    for (int c = 0; c < 3; ++c) values->GetRealValue(valuesItem + "." + columns[c + 1], r, *reals[c]);
    if (columns.Size() >= 4) values->GetTextValue(valuesItem + "." + columns[4], r, size.designation);
    _sizes.push_back(size);
  }
  return S_OK;
}

void ZOVThreadStandardTable::Assign(const ZOVUnicodeString& iName, const ZOVUnicodeString& iHeading,
                                    const ZOVUnicodeString& iSecondHeading, const std::vector<ZOVThreadSize>& iSizes,
                                    int iNbColumns) {
  _name = iName;
  _unit = ZOVUnicodeString();
  _headings[0] = iHeading;
  _headings[1] = iSecondHeading;
  _sizes = iSizes;
  _columns = iNbColumns;
  _why.clear();
}

const ZOVThreadSize* ZOVThreadStandardTable::GetSize(int iIndex) const {
  return iIndex >= 1 && iIndex <= GetNbSizes() ? &_sizes[iIndex - 1] : nullptr;
}

// Adds exactly one label per size, in order, which lets the searches use one index for both lists.
// With heading "M" and nominal 10.0 the label is "M10".
void ZOVThreadStandardTable::GetLabels(std::vector<ZOVUnicodeString>& oLabels) const {
  for (const ZOVThreadSize& s : _sizes) {
    if (!s.designation.IsNull()) {
      oLabels.push_back(s.designation);
      continue;
    }
    ZOVUnicodeString number;
    number.BuildFromNum(s.nominal, "%g");
    oLabels.push_back(_headings[0] + number);
  }
}

int ZOVThreadStandardTable::FindValue(int iRow, ZOVUnicodeString& ioDesignation, double& ioNominal, double& ioMinor,
                                         double& ioPitch, double iTolerance) const {
  std::vector<ZOVUnicodeString> labels;
  GetLabels(labels);
  const int n = (int)labels.size();
  int found = 0;
  if (iRow >= 1) {
    // A given row is returned as it is, even row 1 or one past the end; the outputs then stay
    // unchanged. With 3 sizes, row 4 fills them from the last size and row 5 does not.
    found = iRow;
  } else if (ioDesignation.IsNull()) {
    for (int i = 1; i <= n && !found && ioNominal != 0.0; ++i)
      if (std::fabs(_sizes[i - 1].nominal - ioNominal) < iTolerance) found = i + 1;
  } else {
    const ZOVUnicodeString other = SwapSeparator(ioDesignation);
    // Both spellings are tried on each label before the next, so an earlier swapped match wins
    // over a later exact one.
    for (int i = 1; i <= n && !found; ++i)
      if (labels[i - 1] == ioDesignation || labels[i - 1] == other) found = i + 1;
  }
  if (found > 1 && found - 1 <= n) {
    const ZOVThreadSize& s = _sizes[found - 2];
    ioDesignation = labels[found - 2];
    ioNominal = s.nominal;
    ioPitch = s.pitch;
    ioMinor = s.minor;
  }
  return found;
}

ZOVUnicodeString ZOVThreadStandardTable::DescriptionOfDiameter(double iDiameter, double iTolerance) const {
  std::vector<ZOVUnicodeString> labels;
  GetLabels(labels);
  // Where several sizes share a nominal diameter, the first in the table gives the label.
  for (size_t i = 0; i < _sizes.size(); ++i)
    if (std::fabs(_sizes[i].nominal - iDiameter) < iTolerance) return labels[i];
  return ZOVUnicodeString();
}

void ZOVThreadStandardTable::ListStandards(std::vector<ZOVUnicodeString>& oNames) {
  ZOVListVal<ZOVUnicodeString>* files = ZOVStdServices::GetStandardFiles(kType);
  if (!files) return;
  const std::filesystem::path folder = std::filesystem::path(ZOVStdServices::GetStandardDirectory().str()) / kType;
  for (int i = 1; i <= files->Size(); ++i) {
    const std::string& f = (*files)[i].str();
    std::error_code ec;
    // The size test drops a file named just ".xml". Cutting the extension gives the name Load
    // expects, since GetStandard adds ".xml" again.
    if (f.size() > 4 && f.compare(f.size() - 4, 4, ".xml") == 0 && std::filesystem::is_regular_file(folder / f, ec))
      oNames.push_back(f.substr(0, f.size() - 4));
  }
  delete files;
}

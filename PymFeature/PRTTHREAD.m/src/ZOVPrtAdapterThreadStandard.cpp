// The thread values, description, standard files and texture identifier of a thread or a hole.
#include "ZOVPrtAdapterThreadStandard.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "LifeCycleObject.h"
#include "ZOVDynTransformation.h"
#include "ZOVGeoFactory.h"
#include "ZOVIDescendants.h"
#include "ZOVIHoleLimit.h"
#include "ZOVILinkableObject.h"
#include "ZOVILudTransfo.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVI2DWFGeometry.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMmiOrderedGeometricalSet.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtThread.h"
#include "ZOVITaperedHole.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadPlacement.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVPrtTreeServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopData.h"
#include "ZOVEnvironment.h"
#include "ZOVOsmExternalServices.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtHole.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtPart.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVIThread.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVStdServices.h"
#include "ZOVPrtThreadStandardTables.h"
#include "ZOVThreadStandardTable.h"

// Answers for threads and holes alike: the methods ask the object which interface it has and read
// the hole's value or the thread's own. A standard reaches a part as a design table, which is
// entered in two lists on the part's attribute holder and linked from the features that use it.
// Creating, finding, releasing and deleting tables must keep lists, links and sheets in step. The
// later methods place the feature's geometry for patterns and drawings by collecting the
// transformations of the bodies above it.
ZOVImplementAbstractClass(ZOVPrtAdapterThreadStandard, Implementation, ZOVBaseUnknown, "ZOVNull");

ZOVPrtAdapterThreadStandard::ZOVPrtAdapterThreadStandard() = default;
ZOVPrtAdapterThreadStandard::~ZOVPrtAdapterThreadStandard() = default;

namespace {

const char kThreadType[] = "thread";
const char kMetricThin[] = "Metric_Thin_Pitch";
const char kMetricThick[] = "Metric_Thick_Pitch";
const char kAggregated[] = "ListStdTar";

// Null when the feature is no spec object, has no part container, or its geometric container is no
// geometry factory; callers that build geometry test for it.
ZOVGeoFactory* PartFactoryOf(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var spec(iFeature);
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  return container ? dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get()) : nullptr;
}

// The length tolerance of the feature's part, under which two sizes are the same.
double LengthTolerance(ZOVBaseUnknown* iFeature) { return ZOVToleranceServices(PartFactoryOf(iFeature)).GetTolerance(); }

// The name cut before its first "." (a "." in first place keeps the whole name).
ZOVUnicodeString WithoutExtension(const ZOVUnicodeString& iName) {
  const std::string& s = iName.str();
  // The first dot counts, not the last: "Foo.v2.xml" gives "Foo", and ".xml" stays whole.
  size_t dot = s.find('.');
  return dot == std::string::npos || dot == 0 ? iName : ZOVUnicodeString(s.substr(0, dot));
}

// Appends a directory's entries but "." and "..": the name to the files, the directory joined with
// the name to the paths, the name without extension to the names. True when it held any.
bool SearchDirectory(const std::string& iDirectory, ZOVListValZOVUnicodeString& oFiles,
                     ZOVListValZOVUnicodeString& oPaths, ZOVListValZOVUnicodeString& oNames) {
  ZOVDirectory* directory = nullptr;
  if (FAILED(ZOVOpenDirectory(iDirectory.c_str(), &directory))) return false;
  bool found = false;
  for (ZOVUnicodeString entry; SUCCEEDED(ZOVReadDirectory(directory, entry));) {
    if (entry == "." || entry == "..") continue;
    // The three lists grow together, so a position found in the names is also the position of the
    // path; ZOVPrtUseThreadStandard relies on this. Subfolders are listed like files, since the
    // entry's kind is not looked at.
    oFiles.Append(entry);
    oPaths.Append(ZOVUnicodeString(iDirectory + "/" + entry.str()));
    oNames.Append(WithoutExtension(entry));
    found = true;
  }
  // The one way out after a successful open, so the directory is closed whether or not it held
  // entries.
  ZOVCloseDirectory(directory);
  return found;
}

// The directories of one environment list (mode 0 for the default collection, 1 for the user's):
// a single directory's "thread" folder; in a list cut at ";", a piece naming a standards folder
// gives its "thread" folder (in mode 0 only while nothing was found), another piece itself in mode 0
// and its "thread" folder in mode 1.
void RetrieveStandardFiles(const std::string& iList, int iMode, ZOVListValZOVUnicodeString& oFiles,
                           ZOVListValZOVUnicodeString& oPaths, ZOVListValZOVUnicodeString& oNames) {
  const std::string sub = std::string("/") + kThreadType;
  // A list without ";" ignores the mode and the folder's name: "/a/std" is searched as
  // "/a/std/thread".
  if (iList.find(';') == std::string::npos) {
    SearchDirectory(iList + sub, oFiles, oPaths, oNames);
    return;
  }
  bool found = false;
  // Cuts at each ";" and ends with the piece that has none after it: "/a;/b" gives "/a", then
  // "/b".
  for (size_t start = 0;;) {
    const size_t end = iList.find(';', start);
    const std::string piece = iList.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (piece.find("standard") != std::string::npos) {
      // With "/a/standard;/b/standard", mode 0 leaves out the second folder once the first has
      // given files, while mode 1 reads both. The search stands before "|| found" so that an
      // earlier success does not skip it.
      if (iMode != 0 || !found) found = SearchDirectory(piece + sub, oFiles, oPaths, oNames) || found;
    } else {
      found = SearchDirectory(iMode == 0 ? piece : piece + sub, oFiles, oPaths, oNames) || found;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

ZOVUnicodeString StringUnder(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  // Stays empty for a missing access, key, attribute or value, so a caller cannot tell an unset
  // text from a stored empty one.
  ZOVUnicodeString text;
  if (iAccess && iKey && iAccess->HasAttribute(iKey) && iAccess->TestAttributeValue(iKey))
    iAccess->GetStringValue(iKey, text);
  return text;
}

// One thread value: the hole's thread value, else the thread's own.
using HoleValue = HRESULT (ZOVINewHole::*)(double&);
using ThreadValue = void (ZOVIThread::*)(double&);
using HoleParm = HRESULT (ZOVINewHole::*)(ZOVIVogParm_var&);
// Both accessors come in as member pointers, so diameter, depth and pitch share one path. The
// value is 0 for an object that is neither hole nor thread.
void ValueOf(ZOVBaseUnknown* iFeature, HoleValue iHole, ThreadValue iThread, double& oValue) {
  oValue = 0.0;
  // The hole is asked first; the thread's accessor is reached only when the object is no hole.
  if (ZOVINewHole_var hole{iFeature}) {
    ((*hole).*iHole)(oValue);
  } else if (ZOVIThread_var thread{iFeature}) {
    ((*thread).*iThread)(oValue);
  }
}
// Its parameter: the hole's, else the one the thread holds under the key.
void ParmOf(ZOVBaseUnknown* iFeature, HoleParm iHole, ZOVISpecAttrKey* iThreadKey, ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var();
  if (ZOVINewHole_var hole{iFeature}) {
    ((*hole).*iHole)(oParm);
  } else if (ZOVIThread_var(iFeature)) {
    // A thread's parameter is taken straight from the attribute under its key, while a hole hands
    // its own out through its interface.
    GetHeldParm(ZOVISpecAttrAccess_var(iFeature), iThreadKey, oParm);
  }
}

}  // namespace

namespace {

// --- the part's tables

// The part's attribute holder of the feature; null without part.
ZOVISpecObject_var HoleData(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var spec(iFeature);
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  // Reached through the feature's container and the part in it, so features of the same part share
  // one holder and with it the same lists.
  return part ? part->GetAttributeHolder() : ZOVISpecObject_var();
}

// One of the part's list attributes, added when missing; null key without holder.
struct PartList {
  ZOVISpecAttrAccess_var access;
  ZOVISpecAttrKey* key = nullptr;
  // Callers test this before using the key or the access: a list that could not be reached or
  // added is false.
  explicit operator bool() const { return access && key; }
  ZOVListValZOVISpecObject_var Tables() const {
    ZOVListValZOVISpecObject_var tables;
    // A list attribute without a value reads as an empty list, just as an unreachable one does.
    if (*this && access->TestAttributeValue(key)) access->ListSpecObjects(key, tables);
    return tables;
  }
};
// Reading goes through here as well as writing, so merely asking for a part's tables can add the
// empty list attribute to its holder. When there is no holder or the attribute cannot be added,
// the result tests false.
PartList ListOf(ZOVBaseUnknown* iFeature, const char* iName, int iElementKind) {
  PartList list;
  ZOVISpecObject_var holder = HoleData(iFeature);
  if (!holder) return list;
  if (!holder->GetAttribute(iName) && !holder->AddAttribute(iName, tk_list, iElementKind, sp_NEUTRAL)) return list;
  list.access = ZOVISpecAttrAccess_var(holder.get());
  list.key = list.access ? list.access->GetAttrKey(iName) : nullptr;
  return list;
}
// Tables are looked up by name in this list. ZOVPrtCreateThreadTable enters a table in it and in
// the aggregated list below, which has another element kind, so a deletion has to clear both.
PartList ReturnDesignTableList(ZOVBaseUnknown* iFeature) { return ListOf(iFeature, strHole_ListDTable, tk_specobject); }
PartList AggregatedList(ZOVBaseUnknown* iFeature) { return ListOf(iFeature, kAggregated, tk_component); }
// Appends a table made from a standard file to the aggregated tables: 0 when appended, else E_FAIL.
HRESULT AgregationOfStdDesignTable(ZOVBaseUnknown* iFeature, const ZOVISpecObject_var& iTable) {
  PartList list = AggregatedList(iFeature);
  if (!list || !iTable) return E_FAIL;
  return SUCCEEDED(list.access->SetSpecObject(list.key, iTable.get(), 0)) ? S_OK : E_FAIL;
}

ZOVUnicodeString NameOf(const ZOVISpecObject_var& iTable) { return iTable ? iTable->GetName() : ZOVUnicodeString(); }

bool IsDefaultStandard(ZOVIPrtThreadStandard* iFeature, const ZOVUnicodeString& iName) {
  // The two metric names count as default without reading the standard files; for another name the
  // files are listed anew on each call.
  if (iName == kMetricThin || iName == kMetricThick) return true;
  ZOVListValZOVUnicodeString files, paths, names;
  iFeature->GetListOfStandardFiles(files, paths, names);
  return names.Locate(iName) > 0;
}

// The text after the last "/" (the whole path without one), cut before its first ".".
ZOVUnicodeString StandardOfPath(const ZOVUnicodeString& iPath) {
  const std::string& s = iPath.str();
  size_t slash = s.rfind('/');
  // "/std/thread/Foo.xml" gives "Foo". Only "/" separates folders here.
  return WithoutExtension(ZOVUnicodeString(slash == std::string::npos ? s : s.substr(slash + 1)));
}

ZOVIVogMagnitude* Length() { return ZOVParmDictionary::FindMagnitude("Length"); }

// A cell as a length in mm; false when it is none.
bool CellLength(ZOVIVogSheet* iSheet, ZOVIVogMagnitude* iLength, int iRow, int iColumn, double& oValue) {
  // A decimal comma is turned into a point before parsing, so "1,5mm" reads like "1.5mm".
  std::string text = iSheet->CellAsString(iRow, iColumn).str();
  for (char& c : text)
    if (c == ',') c = '.';
  double value = 0.0;
  if (!iLength || FAILED(iLength->ParseValue(ZOVUnicodeString(text), value))) return false;
  // The parser answers in metres: "10mm" is parsed to 0.01 and stored as 10. On failure the
  // caller's value is left alone.
  oValue = value * 1000.0;
  return true;
}

// One label per row of values: the designation (column 4), else the heading and the nominal
// diameter, shown in the model's unit when the cell is not written as its bare number.
void LabelsOf(const ZOVIDesignTable_var& iTable, ZOVListValZOVUnicodeString& oLabels) {
  ZOVIVogSheet_var sheet = iTable ? iTable->GetSheet() : ZOVIVogSheet_var();
  if (!sheet) return;
  // Cells count from 1 and row 1 holds the headings, so label i belongs to row i + 1. Callers
  // index by this, which is why each row yields a label even when its designation is empty.
  const int rows = sheet->GetRowCount(), columns = sheet->GetColumnCount();
  const ZOVUnicodeString heading = columns >= 4 ? sheet->CellAsString(1, 4) : ZOVUnicodeString();
  ZOVIVogMagnitude* length = Length();
  for (int r = 2; r <= rows; ++r) {
    ZOVUnicodeString label = length && columns >= 4 ? sheet->CellAsString(r, 4) : ZOVUnicodeString();
    if (label.GetLengthInChar() == 0) {
      double si = 0.0;
      if (length) length->ParseValue(sheet->CellAsString(r, 1), si);
      ZOVUnicodeString number;
      // Example with heading "M" and the cell "10mm": 0.01 m gives the number "10", which differs
      // from the cell's text, so it is written in the current unit. In mm the label is "M10"; in
      // inches it is "M0.393701", as "%g" keeps six digits.
      number.BuildFromNum(si * 1000.0, "%g");
      if (length && number != sheet->CellAsString(r, 1)) {
        ZOVIVogUnit* unit = ZOVExtremeScaleServices::GetCurrentUnit(length, iTable.get());
        if (unit) number.BuildFromNum(unit->Convert(si), "%g");
      }
      label = heading + number;
    }
    oLabels.Append(label);
  }
}

// The standard's sizes written into a new sheet for the file.
ZOVIVogSheet_var FillSheet(ZOVIVogRelationFactory* iRelations, const ZOVThreadStandardTable& iStandard,
                           const ZOVUnicodeString& iPath) {
  ZOVIVogSheet_var sheet = iRelations->CreateSheet(iPath, 4);
  if (!sheet) return sheet;
  // The column order nominal, pitch, minor, designation is what LabelsOf and ZOVPrtReadThreadTable
  // read back by number, so it must not change on one side only.
  sheet->SetCell(1, 1, "Nominaldiam", 1, 0);
  sheet->SetCell(1, 2, "Pitch", 0, 0);
  sheet->SetCell(1, 3, "Minordiam", 0, 0);
  if (!iStandard.GetHeading().IsNull()) sheet->SetCell(1, 4, iStandard.GetHeading(), 0, 0);
  if (!iStandard.GetSecondHeading().IsNull()) sheet->SetCell(1, 5, iStandard.GetSecondHeading(), 0, 0);
  // A length is written as number plus unit, such as "1.25mm", so that the sheet can be read back
  // without knowing the standard's unit.
  auto length = [&](double iValue) {
    char text[64];
    std::snprintf(text, sizeof text, "%.11g", iValue);
    return ZOVUnicodeString(text) + iStandard.GetUnit();
  };
  for (int i = 1; i <= iStandard.GetNbSizes(); ++i) {
    const ZOVThreadSize* size = iStandard.GetSize(i);
    // Row 1 is taken by the headings, so size 1 goes to row 2.
    sheet->SetCell(i + 1, 1, length(size->nominal), 0, 0);
    sheet->SetCell(i + 1, 2, length(size->pitch), 0, 0);
    sheet->SetCell(i + 1, 3, length(size->minor), 0, 0);
    if (iStandard.GetNbColumns() >= 4) sheet->SetCell(i + 1, 4, size->designation, 0, 0);
  }
  sheet->Commit(5);
  return sheet;
}

void Delete(ZOVBaseUnknown* iObject) {
  if (LifeCycleObject_var life{iObject}) life->remove(0);
}

// Reads the table's standard again from the file iPath (a standard of that name): a new sheet
// replaces the old one. False, the table unchanged, when the standard cannot be read.
bool Reload(const ZOVIDesignTable_var& iTable, const ZOVUnicodeString& iPath) {
  ZOVISpecObject_var spec(iTable.get());
  ZOVIVogRelationFactory_var relations(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVThreadStandardTable standard;
  // The standard is loaded by the name cut from the path; the path itself only goes to the new
  // sheet. Everything that can fail happens before the table is touched.
  if (!relations || FAILED(standard.Load(StandardOfPath(iPath)))) return false;
  ZOVIVogSheet_var sheet = FillSheet(relations.get(), standard, iPath);
  if (!sheet) return false;
  ZOVIVogSheet_var old = iTable->GetSheet();
  // The table gets its new sheet before the old one is deleted, so it does not point to a removed
  // sheet in between.
  iTable->SetSheet(sheet.get());
  if (old) Delete(old.get());
  return true;
}

// The features holding the table as their standard table: threads and holes.
ZOVListValZOVISpecObject_var UsersOf(const ZOVISpecObject_var& iTable, bool iThreadedHolesOnly) {
  ZOVListValZOVISpecObject_var users;
  // Links are searched backwards, from the table to its owners, one interface at a time. Each
  // returned list is owned here and freed with the loop turn.
  for (const char* itf : {"ZOVIThread", "ZOVINewHole"}) {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> owners(iTable->InverseAttrLink(itf, strStandardTable));
    for (int i = 1; owners && i <= owners->Size(); ++i) {
      ZOVISpecObject_var owner((*owners)[i].get());
      // An owner already found is listed once only, since callers count the users.
      if (!owner || users.Locate(owner) > 0) continue;
      // Starts at 1, so threads pass, and holes too when no filter is asked for. With the filter,
      // a hole of thread type 0 is left out even though it still holds the table.
      int type = 1;
      if (ZOVINewHole_var hole{owner.get()}; hole && iThreadedHolesOnly) hole->GetThreadType(type);
      if (type != 0) users.Append(owner);
    }
  }
  return users;
}

// The table leaves the part's aggregated tables, and the part's stored descriptions are unset.
HRESULT RemoveAggregation(ZOVBaseUnknown* iFeature, const ZOVISpecObject_var& iTable) {
  ZOVISpecObject_var holder = HoleData(iFeature);
  ZOVISpecAttrAccess_var access(holder.get());
  if (!access) return E_FAIL;
  bool found = false;
  if (PartList list = AggregatedList(iFeature)) {
    found = true;
    // Repeated until a removal no longer succeeds, so a table entered more than once leaves the
    // list completely.
    while (list.access->RemoveValue(list.key, iTable.get()) == S_OK) {
    }
  }
  for (const char* name : {strThread_THDescription, strHole_THDescription}) {
    ZOVISpecAttrKey* key = access->GetAttrKey(name);
    if (!key || !access->HasAttribute(key)) continue;
    found = true;
    if (access->TestAttributeValue(key)) access->UnsetAttributeValue(key);
  }
  // S_OK tells that one of these attributes was there to work on, not that the table was in the
  // list.
  return found ? S_OK : E_FAIL;
}

}  // namespace

// Null for a hole, so callers deal with a hole before they ask for this key.
ZOVISpecAttrKey* ZOVPrtAdapterThreadStandard::UuidKey() {
  return ZOVIThread_var(this) ? ZOVKeySetPym::GetKeyThreadVisuThreadUUID(ZOVISpecAttrAccess_var(this)) : nullptr;
}

HRESULT ZOVPrtAdapterThreadStandard::IsElementThreaded(int& oThreaded) {
  oThreaded = -1;
  // A thread counts as threaded whatever its type.
  if (ZOVIThread_var(this)) return oThreaded = 1, S_OK;
  ZOVINewHole_var hole(this);
  if (!hole) return E_FAIL;
  int type = 0;
  hole->GetThreadType(type);
  // Only thread type 1 counts; another value gives 0. An object that is neither thread nor hole
  // keeps -1 and answers E_FAIL.
  oThreaded = type == 1 ? 1 : 0;
  return S_OK;
}

void ZOVPrtAdapterThreadStandard::GetThreadDiameter(double& oDiameter) {
  // The cast picks the hole's overload that takes a double; the same name also exists with a
  // parameter object.
  ValueOf(this, static_cast<HoleValue>(&ZOVINewHole::GetThreadDiameter), &ZOVIThread::GetDiameter, oDiameter);
}

void ZOVPrtAdapterThreadStandard::GetThreadDiameter(ZOVIVogParm_var& oDiameter) {
  ParmOf(this, static_cast<HoleParm>(&ZOVINewHole::GetThreadDiameter), ZOVKeySetPym::GetKeyThreadDiameter(), oDiameter);
}

void ZOVPrtAdapterThreadStandard::GetThreadDepth(double& oDepth) {
  ValueOf(this, static_cast<HoleValue>(&ZOVINewHole::GetThreadDepth), &ZOVIThread::GetDepth, oDepth);
}

void ZOVPrtAdapterThreadStandard::GetThreadDepth(ZOVIVogParm_var& oDepth) {
  ParmOf(this, static_cast<HoleParm>(&ZOVINewHole::GetThreadDepth), ZOVKeySetPym::GetKeyThreadDepth(), oDepth);
}

// A hole answers 1 whether or not it is threaded; IsElementThreaded tells that apart. A thread
// answers its stored type, and another object -1.
void ZOVPrtAdapterThreadStandard::GetType(int& oType) {
  oType = -1;
  if (ZOVINewHole_var(this)) {
    oType = 1;
  } else if (ZOVIThread_var thread{this}) {
    int type = 0;
    thread->GetThreadType(type);
    oType = type;
  }
}

// Files of the host service win: when it has some, the environment is not read. Otherwise the
// default collection comes first and the user's is appended after it. Callers here look at the
// filled lists and not at the status.
HRESULT ZOVPrtAdapterThreadStandard::GetListOfStandardFiles(ZOVListValZOVUnicodeString& oFiles,
                                                            ZOVListValZOVUnicodeString& oPaths,
                                                            ZOVListValZOVUnicodeString& oNames) {
  std::unique_ptr<ZOVListVal<ZOVUnicodeString>> host(ZOVStdServices::GetStandardFiles(kThreadType));
  if (host && host->Size() > 0) {
    // Callers take a standard's path at its position in the names: each host file gets its path.
    const std::string folder = ZOVStdServices::GetStandardDirectory().str() + "/" + kThreadType + "/";
    for (int i = 1; i <= host->Size(); ++i) {
      oFiles.Append((*host)[i]);
      oPaths.Append(ZOVUnicodeString(folder + (*host)[i].str()));
    }
    // Names are made from the whole file list, starting at its first entry, so the caller must
    // pass empty lists; with earlier entries the names would no longer stand at the positions of
    // their files.
    for (int i = 1; i <= oFiles.Size(); ++i) oNames.Append(WithoutExtension(oFiles[i]));
    return E_FAIL;
  }
  if (const char* list = ZOVGetEnv("ZOVDefaultCollectionStandard")) RetrieveStandardFiles(list, 0, oFiles, oPaths, oNames);
  // A variable that is set but empty counts as unset.
  const char* user = ZOVGetEnv("ZOVCollectionStandard");
  if (user && *user) RetrieveStandardFiles(user, 1, oFiles, oPaths, oNames);
  return E_FAIL;
}

void ZOVPrtAdapterThreadStandard::GetThreadDescription(ZOVUnicodeString& oText) {
  oText = ZOVUnicodeString();
  ZOVISpecAttrAccess_var access(this);
  if (!access) return;
  if (ZOVIPrtHole_var(this)) {
    // A hole's description is its parameter's text.
    ZOVIVogParm_var parm;
    GetThreadDescription(parm);
    // A hole that has the parameter stops here even when the parameter holds no value; only a hole
    // without it goes on to the table's label.
    if (parm) {
      if (parm->HasValue()) parm->GetValueAsString(oText);
      return;
    }
  } else {
    if (!ZOVIThread_var(this)) return;
    oText = StringUnder(access, ZOVKeySetPym::GetKeyThreadThreadDescription(access));
    // A thread's own text wins over its table. An empty text means the label is derived below,
    // which is what UnsetThreadDescription relies on.
    if (oText.GetLengthInChar() > 0) return;
  }
  // No description of its own: the label of its table's size of its thread diameter.
  int threaded = 0;
  // A hole that is not threaded keeps an empty text even when it still holds a table.
  if (FAILED(IsElementThreaded(threaded)) || threaded != 1) return;
  ZOVISpecObject_var table;
  GetStandardTable(table);
  ZOVThreadStandardTable sizes;
  if (!ZOVPrtReadThreadTable(table, sizes)) return;
  double diameter = 0.0;
  GetThreadDiameter(diameter);
  // The size is matched by diameter within the part's length tolerance, not by exact equality.
  oText = sizes.DescriptionOfDiameter(diameter, LengthTolerance(this));
}

void ZOVPrtAdapterThreadStandard::GetThreadDescription(ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var();
  ZOVISpecAttrAccess_var access(this);
  if (!access) return;
  ZOVIVogParm* parm = nullptr;
  if (ZOVIPrtHole_var(this)) {
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleThreadDescription(access);
    // The switch decides how a hole's parameter is found: through the two keys together, or as the
    // object held under the first key.
    if (ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole)) {
      GetParamFromKeys(access.get(), key, ZOVKeySetPym::GetKeyHoleNewThreadDescription(access), &parm, 1);
    } else {
      oParm = ZOVIVogParm_var(GetHeldObject(access, key).get());
      return;
    }
  } else if (ZOVIThread_var(this)) {
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThreadThreadDescription(access);
    // A thread has a single key, so it is passed in both places.
    GetParamFromKeys(access.get(), key, key, &parm, 1);
  }
  if (parm) oParm.Attach(parm);
}

HRESULT ZOVPrtAdapterThreadStandard::UnsetThreadDescription() {
  // Clearing means writing an empty text: a thread then shows the label derived from its table
  // again instead of no text.
  SetThreadDescription(ZOVUnicodeString());
  return S_OK;
}

void ZOVPrtAdapterThreadStandard::GetThreadPitch(double& oPitch) {
  ValueOf(this, static_cast<HoleValue>(&ZOVINewHole::GetThreadPitch), &ZOVIThread::GetPitch, oPitch);
}

void ZOVPrtAdapterThreadStandard::GetThreadPitch(ZOVIVogParm_var& oPitch) {
  ParmOf(this, static_cast<HoleParm>(&ZOVINewHole::GetThreadPitch), ZOVKeySetPym::GetKeyThreadPitch(), oPitch);
}

// A hole keeps its identifier itself; a thread under its attribute.
HRESULT ZOVPrtAdapterThreadStandard::SetUuid(const ZOVUuid* iId) {
  // The cast is needed because the hole's method takes a non-const pointer; a hole never gets to
  // the attribute below.
  if (ZOVIPrtHole_var hole{this}) return hole->SetUuid(const_cast<ZOVUuid*>(iId));
  ZOVISpecAttrKey* key = UuidKey();
  ZOVISpecAttrAccess_var access(this);
  ZOVISpecObject_var spec(this);
  if (!key || !access || !spec || !iId) return E_FAIL;
  // The attribute is added when the first identifier is stored, so its absence only means that
  // none was set.
  if (!access->HasAttribute(key) && !spec->AddAttribute(key->GetName(), tk_string, sp_NEUTRAL)) return E_FAIL;
  return access->SetString(key, iId->ToText());
}

ZOVUuid* ZOVPrtAdapterThreadStandard::GetUuid() {
  if (ZOVIPrtHole_var hole{this}) return hole->GetUuid();
  ZOVUnicodeString text = StringUnder(ZOVISpecAttrAccess_var(this), UuidKey());
  ZOVUuid id;
  // A new object is handed out and belongs to the caller. A text that does not read as an
  // identifier, an unset one included, gives null.
  return ZOVUuid::FromText(text.ConvertToChar(), id) ? new ZOVUuid(id) : nullptr;
}

HRESULT ZOVPrtAdapterThreadStandard::ResetUuid() {
  if (ZOVIPrtHole_var hole{this}) return hole->ResetUuid();
  ZOVISpecAttrKey* key = UuidKey();
  ZOVISpecAttrAccess_var access(this);
  if (!key || !access) return E_FAIL;
  if (access->HasAttribute(key) && access->TestAttributeValue(key)) return access->UnsetAttributeValue(key);
  // Nothing stored counts as reset already; E_FAIL is for an object without key or access.
  return S_OK;
}

void ZOVPrtAdapterThreadStandard::SetStandardTable(const ZOVISpecObject_var& iTable) {
  ZOVISpecAttrAccess_var access(this);
  ZOVISpecObject_var spec(this);
  if (!access || !spec || !(ZOVIPrtHole_var(this) || ZOVIThread_var(this))) return;
  // Threads and holes keep the link under the same key, which lets UsersOf find both by one
  // attribute name.
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleStandardTable(access);
  // A thread's standard type follows its table.
  ZOVIThread_var thread(this);
  // Null drops the link, and a thread's standard type becomes the text for no standard, so table
  // and type do not drift apart.
  if (!iTable) {
    if (access->HasAttribute(key)) access->UnsetAttributeValue(key);
    if (thread) thread->SetStandard(ZOVPrtStandardTypeOfTable(ZOVUnicodeString()));
    return;
  }
  // When the attribute cannot be added, the method ends before the standard type is written, which
  // keeps it matching the old link.
  if (!access->HasAttribute(key) && !spec->AddAttribute(key->GetName(), tk_specobject, sp_NEUTRAL)) return;
  access->SetSpecObject(key, iTable.get(), 0);
  // The type is derived from the table's name: "Metric_Thin_Pitch" becomes the catalog's thin
  // text, a user table's name stays as it is.
  if (thread) thread->SetStandard(ZOVPrtStandardTypeOfTable(NameOf(iTable)));
}

void ZOVPrtAdapterThreadStandard::GetStandardTable(ZOVISpecObject_var& oTable) {
  // For another kind of object the caller's variable is left as it was and not set to null.
  if (!(ZOVIPrtHole_var(this) || ZOVIThread_var(this))) return;
  oTable = GetHeldObject(ZOVISpecAttrAccess_var(this), ZOVKeySetPym::GetKeyHoleStandardTable());
}

void ZOVPrtAdapterThreadStandard::SetThreadDescription(const ZOVUnicodeString& iText) {
  ZOVISpecAttrAccess_var access(this);
  if (!access) return;
  if (ZOVIPrtHole_var(this)) {
    ZOVIVogParm_var parm;
    GetThreadDescription(parm);
    // A hole has its description in the parameter alone; without one the text is dropped.
    if (parm) parm->Valuate(iText);
    return;
  }
  ZOVISpecAttrKey* key = ZOVIThread_var(this) ? ZOVKeySetPym::GetKeyThreadThreadDescription(access) : nullptr;
  // Written only where the attribute exists already; it is not added here, unlike the identifier
  // or the table link.
  if (key && access->HasAttribute(key)) access->SetString(key, iText);
}

// --- the part's design tables

bool ZOVPrtReadThreadTable(const ZOVISpecObject_var& iTable, ZOVThreadStandardTable& oSizes) {
  ZOVIDesignTable_var table(iTable.get());
  ZOVIVogSheet_var sheet = table ? table->GetSheet() : ZOVIVogSheet_var();
  ZOVIVogMagnitude* length = Length();
  // The first three columns carry nominal, pitch and minor diameter, so fewer columns cannot make
  // a size.
  if (!sheet || !length || sheet->GetColumnCount() < 3) return false;
  ZOVListValZOVUnicodeString labels;
  LabelsOf(table, labels);
  std::vector<ZOVThreadSize> sizes;
  for (int r = 2; r <= sheet->GetRowCount(); ++r) {
    ZOVThreadSize size;
    // A cell that cannot be read does not skip the row: size i stays at row i + 1, as the lookups
    // by row number expect.
    CellLength(sheet.get(), length, r, 1, size.nominal);
    CellLength(sheet.get(), length, r, 2, size.pitch);
    CellLength(sheet.get(), length, r, 3, size.minor);
    // Row 2 holds the first size and the labels count from 1, hence the shift by one.
    size.designation = labels[r - 1];
    sizes.push_back(size);
  }
  // A fifth column is not counted; its heading is passed on separately.
  const int columns = sheet->GetColumnCount() >= 4 ? 4 : 3;
  oSizes.Assign(NameOf(iTable), columns >= 4 ? sheet->CellAsString(1, 4) : ZOVUnicodeString(),
                sheet->GetColumnCount() >= 5 ? sheet->CellAsString(1, 5) : ZOVUnicodeString(), sizes, columns);
  return true;
}

namespace {

// A thread lets go of its table: a default table that it alone used leaves the part.
void ReleaseTable(ZOVIPrtThreadStandard* iFeature, const ZOVISpecObject_var& iHeld) {
  // Holes leave here at once, so a table dropped by a hole stays in the part.
  if (!iHeld || !ZOVIThread_var(iFeature)) return;
  unsigned char single = 0;
  // Must run while the feature still links to the table, because the users are counted through
  // those links. If this thread is the sole user of a default table, the call also takes the table
  // out of the part's lists.
  iFeature->CleanDefaultStandardInPart(iHeld, single);
  ZOVISpecObject_var listed;
  iFeature->StoreThreadDesignTable(NameOf(iHeld), listed);
  // The search by name shows which case it was. With this thread as sole user the table is no
  // longer listed and is deleted. If the one counted user is another feature, the table is still
  // listed and stays.
  if (single && listed.get() != iHeld.get()) iFeature->RemoveDesignTableWithOutCheck(iHeld);
}

}  // namespace

bool ZOVPrtIsStandardTypeChoice(ZOVIPrtThreadStandard* iStandard, const ZOVUnicodeString& iType) {
  if (iType == ZOVPrtThreadStandardTypeText("Metric_Thin") || iType == ZOVPrtThreadStandardTypeText("Metric_Thick"))
    return true;
  // The two metric texts are accepted without a feature; file names and user tables need one to be
  // looked up.
  if (!iStandard) return false;
  ZOVListValZOVUnicodeString files, paths, names, users;
  iStandard->GetListOfStandardFiles(files, paths, names);
  for (int i = 1; i <= names.Size(); ++i) {
    const std::string& n = names[i].str();
    // Names containing either metric word are passed over, because those standards are offered
    // under the catalog texts tested above.
    if (n.find("MetricThin") == std::string::npos && n.find("MetricThick") == std::string::npos && names[i] == iType)
      return true;
  }
  iStandard->GetNameOfLstUserTable(users);
  return users.Locate(iType) > 0;
}

ZOVUnicodeString ZOVPrtThreadStandardTypeText(const char* iKey) {
  return ZOVMsgCatalog::BuildMessage("PymNLS", iKey, ZOVListVal<ZOVUnicodeString>(), iKey);
}

// Together with ZOVPrtTableOfStandardType this maps both ways: an empty name gives the text for no
// standard, and that text gives the empty name again. Both sides compare with the catalog's texts,
// so the pair must use the same keys.
ZOVUnicodeString ZOVPrtStandardTypeOfTable(const ZOVUnicodeString& iTableName) {
  if (iTableName.GetLengthInChar() == 0) return ZOVPrtThreadStandardTypeText("No_Std");
  if (iTableName == kMetricThin) return ZOVPrtThreadStandardTypeText("Metric_Thin");
  if (iTableName == kMetricThick) return ZOVPrtThreadStandardTypeText("Metric_Thick");
  return iTableName;
}

ZOVUnicodeString ZOVPrtTableOfStandardType(const ZOVUnicodeString& iType) {
  // An unset type and the text for no standard are treated alike.
  if (iType.GetLengthInChar() == 0 || iType == ZOVPrtThreadStandardTypeText("No_Std")) return ZOVUnicodeString();
  if (iType == ZOVPrtThreadStandardTypeText("Metric_Thin")) return ZOVUnicodeString(kMetricThin);
  if (iType == ZOVPrtThreadStandardTypeText("Metric_Thick")) return ZOVUnicodeString(kMetricThick);
  return iType;
}

ZOVISpecObject_var ZOVPrtUseThreadStandard(ZOVIPrtThreadStandard* iFeature, const ZOVUnicodeString& iName) {
  if (!iFeature) return ZOVISpecObject_var();
  ZOVISpecObject_var held;
  iFeature->GetStandardTable(held);
  if (iName.GetLengthInChar() == 0) {
    if (held) {
      // Released before the link is cleared, because ReleaseTable counts this feature among the
      // table's users.
      ReleaseTable(iFeature, held);
      iFeature->SetStandardTable(ZOVISpecObject_var());
    }
    return ZOVISpecObject_var();
  }
  // The same standard chosen again changes nothing; its sheet is not read anew.
  if (held && NameOf(held) == iName) return held;
  ZOVISpecObject_var table;
  // A table already in the part is shared; only without one is a new table made.
  iFeature->StoreThreadDesignTable(iName, table);
  if (!table) {
    ZOVListValZOVUnicodeString files, paths, names;
    iFeature->GetListOfStandardFiles(files, paths, names);
    // Position 0 means no standard file of that name; the table is then made with an empty path.
    const int p = names.Locate(iName);
    iFeature->CreateUserDesignTable(p > 0 && p <= paths.Size() ? paths[p] : ZOVUnicodeString(), iName);
    // CreateUserDesignTable returns nothing, so success shows only in the table now being found by
    // name.
    iFeature->StoreThreadDesignTable(iName, table);
  }
  // The old standard is let go only once the new one exists.
  if (!table) return table;
  // Also released while the link still stands; the new table then replaces it.
  ReleaseTable(iFeature, held);
  iFeature->SetStandardTable(table);
  return table;
}

void ZOVPrtAdapterThreadStandard::CreateUserDesignTable(const ZOVUnicodeString& iPath, const ZOVUnicodeString& iName) {
  ZOVPrtCreateThreadTable(this, iPath, iName);
}

ZOVISpecObject_var ZOVPrtCreateThreadTable(ZOVBaseUnknown* iFeature, const ZOVUnicodeString& iPath,
                                           const ZOVUnicodeString& iName) {
  ZOVISpecObject_var spec(iFeature);
  ZOVIVogRelationFactory_var relations(spec ? spec->GetFeatContainer().get() : nullptr);
  if (!relations) return ZOVISpecObject_var();
  // The standard is loaded in the document's standard manager first.
  ZOVIStandardManager_var manager = ZOVMfGetStandardManager(iFeature);
  if (!manager) return ZOVISpecObject_var();
  ZOVListValZOVUnicodeString loaded;
  if (FAILED(manager->ListStandards(loaded))) return ZOVISpecObject_var();
  // A standard that the document has loaded already is not loaded again. The file name is the
  // standard's name plus ".xml".
  if (loaded.Locate(iName) == 0 && FAILED(manager->LoadStandard(iName + ".xml", "thread"))) return ZOVISpecObject_var();
  ZOVThreadStandardTable standard;
  // The sizes are read before a table is made, so an unreadable standard leaves the part without
  // an empty table.
  if (FAILED(standard.Load(iName))) return ZOVISpecObject_var();
  ZOVIDesignTable_var table = relations->CreateDesignTable(iName, iName, iPath, 1, 1);
  if (!table) return ZOVISpecObject_var();
  table->SetMode(1);
  ZOVISpecObject_var tableSpec(table.get());
  // Entered in the lists before its sheet is filled; from here on StoreThreadDesignTable finds it
  // by its name.
  if (PartList list = ReturnDesignTableList(iFeature)) list.access->SetSpecObject(list.key, tableSpec.get(), 0);
  AgregationOfStdDesignTable(iFeature, tableSpec);
  if (ZOVIVogRelation_var relation{table.get()}) relation->SetState(2);
  ZOVIVogSheet_var sheet = FillSheet(relations.get(), standard, iPath);
  // If no sheet can be made, the table is still answered as created, and ZOVPrtReadThreadTable
  // then reads it as false.
  if (sheet) table->SetSheet(sheet.get());
  table->SetLinkedToFile(0);
  return tableSpec;
}

ZOVListValZOVISpecObject_var ZOVPrtPartThreadTables(ZOVBaseUnknown* iFeature) { return ReturnDesignTableList(iFeature).Tables(); }

ZOVListValZOVISpecObject_var ZOVPrtThreadTableUsers(const ZOVISpecObject_var& iTable) {
  return iTable ? UsersOf(iTable, false) : ZOVListValZOVISpecObject_var();
}

void ZOVPrtThreadTableLabels(const ZOVISpecObject_var& iTable, ZOVListValZOVUnicodeString& oLabels) {
  LabelsOf(ZOVIDesignTable_var(iTable.get()), oLabels);
}

void ZOVPrtAdapterThreadStandard::FindValueInDesignTable(const ZOVISpecObject_var& iTable, int iRow,
                                                         ZOVUnicodeString& ioDesignation, double& ioNominal,
                                                         double& ioMinor, double& ioPitch, int& oRow) {
  // Without a table nothing is written, not even the row, so callers set their row to 0
  // beforehand.
  if (!iTable) return;
  oRow = 0;
  ZOVThreadStandardTable sizes;
  if (!ZOVPrtReadThreadTable(iTable, sizes)) return;
  // The search works on copies, so a miss leaves the caller's values as they were.
  ZOVUnicodeString designation = ioDesignation;
  double nominal = ioNominal, minor = ioMinor, pitch = ioPitch;
  const double tolerance = LengthTolerance(this);
  // The row counts as in the sheet, headings included: the first size is row 2.
  oRow = sizes.FindValue(iRow, designation, nominal, minor, pitch, tolerance);
  // A size known by its minor diameter alone, when thread warnings are on.
  if (oRow == 0 && ioMinor != 0.0 && ZOVPrtSwitch(ZOVSwitch_prt_thread_warning))
    for (int i = 1; i <= sizes.GetNbSizes() && oRow == 0; ++i)
      if (std::fabs(sizes.GetSize(i)->minor - ioMinor) < tolerance)
        oRow = sizes.FindValue(i + 1, designation, nominal, minor, pitch, tolerance);
  // Only rows that hold a size may write back: with three sizes these are rows 2 to 4.
  if (oRow > 1 && oRow - 1 <= sizes.GetNbSizes()) {
    ioDesignation = designation;
    ioNominal = nominal;
    ioMinor = minor;
    ioPitch = pitch;
  }
}

void ZOVPrtAdapterThreadStandard::FindDesignTableListValue(const ZOVISpecObject_var& iTable,
                                                           ZOVListValZOVUnicodeString& oLabels) {
  LabelsOf(ZOVIDesignTable_var(iTable.get()), oLabels);
}

void ZOVPrtAdapterThreadStandard::StoreThreadDesignTable(const ZOVUnicodeString& iName, ZOVISpecObject_var& oTable) {
  oTable = ZOVISpecObject_var();
  // A name of a single blank finds nothing, without the part's list being read.
  if (iName == " ") return;
  ZOVListValZOVISpecObject_var tables = ReturnDesignTableList(this).Tables();
  for (int i = 1; i <= tables.Size() && !oTable; ++i)
    if (tables[i] && NameOf(tables[i]) == iName) oTable = tables[i];
}

void ZOVPrtAdapterThreadStandard::GetNumberUserTable(int& oCount) {
  // -1 tells that the part's list cannot be reached; a reachable list without user tables gives 0.
  oCount = -1;
  if (!ReturnDesignTableList(this)) return;
  ZOVListValZOVUnicodeString names;
  GetNameOfLstUserTable(names);
  oCount = names.Size();
}

void ZOVPrtAdapterThreadStandard::GetNameOfLstUserTable(ZOVListValZOVUnicodeString& oNames) {
  ZOVListValZOVISpecObject_var tables = ReturnDesignTableList(this).Tables();
  for (int i = 1; i <= tables.Size(); ++i) {
    ZOVUnicodeString name = NameOf(tables[i]);
    // A user table is one that is neither metric nor named like a standard file, so the answer
    // changes with the files found at the time of the call.
    if (tables[i] && !IsDefaultStandard(this, name)) oNames.Append(name);
  }
}

void ZOVPrtAdapterThreadStandard::GetKeyOfThread(ZOVUnicodeString& oHeading) {
  ZOVISpecObject_var table;
  GetStandardTable(table);
  ZOVIDesignTable_var design(table.get());
  ZOVIVogSheet_var sheet = design ? design->GetSheet() : ZOVIVogSheet_var();
  // With fewer than four columns there is no heading for designations, and the caller's text stays
  // as it is.
  if (sheet && sheet->GetColumnCount() >= 4) oHeading = sheet->CellAsString(1, 4);
}

void ZOVPrtAdapterThreadStandard::RemoveDesignTable(const ZOVListValZOVUnicodeString& iNames) {
  PartList list = ReturnDesignTableList(this);
  if (!list) return;
  for (int n = 1; n <= iNames.Size(); ++n) {
    // Read again for each name, because the removal for the previous name has changed the list.
    ZOVListValZOVISpecObject_var tables = list.Tables();
    for (int i = 1; i <= tables.Size(); ++i) {
      if (!tables[i] || NameOf(tables[i]) != iNames[n]) continue;
      // A table a thread or a hole uses stays, and so do the names after it.
      ZOVListValZOVISpecObject_var users = UsersOf(tables[i], false);
      if (users.Size() > 0) {
        ZOVPrtHoleInputError* error = new ZOVPrtHoleInputError("PrtHoleInp10");
        ZOVUnicodeString parameters[2] = {iNames[n], users[1]->GetDisplayName()};
        error->SetNLSParameters(2, parameters);
        // Tables of the names before this one are already gone when the error is thrown; nothing
        // is put back.
        ZOVThrow(error);
      }
      if (!ZOVIDesignTable_var(tables[i].get())) continue;
      RemoveDesignTableWithOutCheck(tables[i]);
      // One table per given name: a second of the same name stays.
      break;
    }
  }
}

HRESULT ZOVPrtAdapterThreadStandard::RemoveDesignTableWithOutCheck(const ZOVISpecObject_var& iTable) {
  ZOVPrtDeleteThreadTable(this, iTable);
  return E_FAIL;
}

HRESULT ZOVPrtDeleteThreadTable(ZOVBaseUnknown* iFeature, const ZOVISpecObject_var& iTable) {
  ZOVIDesignTable_var table(iTable.get());
  if (!table) return E_FAIL;
  // Holds a reference of its own while the table is taken out of the lists and deleted below.
  ZOVBaseUnknown_var keep(iTable.get());
  const HRESULT rc = RemoveAggregation(iFeature, iTable);
  if (PartList list = ReturnDesignTableList(iFeature)) list.access->RemoveValue(list.key, iTable.get());
  ZOVIVogSheet_var sheet = table->GetSheet();
  // The sheet is detached before it is deleted, and the table goes last, so neither refers to a
  // removed object on the way.
  table->SetSheet(nullptr);
  if (sheet) Delete(sheet.get());
  Delete(iTable.get());
  // Tells only how the table left the aggregated tables, not how the deletion went.
  return rc;
}

HRESULT ZOVPrtAdapterThreadStandard::RemoveAgregationOfStdDesignTable(const ZOVISpecObject_var& iTable) {
  return RemoveAggregation(this, iTable);
}

void ZOVPrtAdapterThreadStandard::RestorePathThread(const ZOVISpecObject_var& iTable, const ZOVUnicodeString& iPath) {
  ZOVIDesignTable_var table(iTable.get());
  if (!iTable) return;
  // Only a file of the table's own standard.
  if (StandardOfPath(iPath) != NameOf(iTable)) {
    ZOVPrtHoleInputError* error = new ZOVPrtHoleInputError("PrtHoleInp13");
    ZOVUnicodeString name = NameOf(iTable);
    error->SetNLSParameters(1, &name);
    ZOVThrow(error);
  }
  // When the file's standard cannot be read, the table keeps its old sheet.
  if (table && table->GetSheet()) Reload(table, iPath);
}

HRESULT ZOVPrtAdapterThreadStandard::CheckStandardUnit(const ZOVISpecObject_var& iTable, ZOVUnicodeString& oTableUnit,
                                                       ZOVUnicodeString& oCurrentUnit) {
  ZOVIDesignTable_var table(iTable.get());
  if (!table) return S_OK;
  table->SetMode(1);
  // The unit is taken from the first size's nominal diameter, as the text after its last digit:
  // "10mm" gives "mm", and a bare "10" gives none, which passes as no conflict.
  const std::string text = table->CellAsString(2, 1).str();
  size_t last = text.find_last_of("0123456789");
  const std::string unit = last == std::string::npos ? std::string() : text.substr(last + 1);
  ZOVIVogMagnitude* length = Length();
  if (unit.empty() || !length) return S_OK;
  ZOVIVogUnit* current = ZOVExtremeScaleServices::GetCurrentUnit(length, iTable.get());
  const ZOVUnicodeString symbol = current ? current->GetSymbol() : ZOVUnicodeString();
  // The two output texts are written only when the units differ, together with E_FAIL.
  if (symbol.str() == unit) return S_OK;
  oTableUnit = ZOVUnicodeString(unit);
  oCurrentUnit = symbol;
  return E_FAIL;
}

HRESULT ZOVPrtAdapterThreadStandard::CleanDefaultStandardInPart(const ZOVISpecObject_var& iTable, unsigned char& oFlag) {
  oFlag = 0;
  if (!iTable) return E_FAIL;
  // Counts threaded features only: an unthreaded hole that still links to the table does not keep
  // it in the part.
  ZOVListValZOVISpecObject_var users = UsersOf(iTable, true);
  if (users.Size() != 1 || !IsDefaultStandard(this, NameOf(iTable))) return E_FAIL;
  // The flag says that a default table has a single user, whichever feature that is; the result is
  // in the flag and not in the status.
  oFlag = 1;
  ZOVISpecObject_var self(this);
  // Only when this feature is that user does the table leave the two lists. The table object
  // itself is not deleted here; ReleaseTable does that afterwards.
  if (self && users[1].get() == self.get()) {
    if (PartList list = ReturnDesignTableList(this)) list.access->RemoveValue(list.key, iTable.get());
    RemoveAgregationOfStdDesignTable(iTable);
  }
  return E_FAIL;
}

HRESULT ZOVPrtAdapterThreadStandard::HasSpecificDescription() {
  ZOVISpecObject_var table;
  GetStandardTable(table);
  ZOVIDesignTable_var design(table.get());
  ZOVIVogSheet_var sheet = design ? design->GetSheet() : ZOVIVogSheet_var();
  // Asks for at least two sizes below the headings and a designation on the first of them.
  if (sheet && sheet->GetColumnCount() >= 4 && sheet->GetRowCount() >= 3 && sheet->CellAsString(2, 4).GetLengthInChar() > 0)
    return S_OK;
  return E_FAIL;
}

HRESULT ZOVPrtAdapterThreadStandard::DisplayInDraftingWithDescription() {
  ZOVISpecObject_var table;
  GetStandardTable(table);
  ZOVIDesignTable_var design(table.get());
  ZOVUnicodeString description;
  if (design) GetThreadDescription(description);
  ZOVIVogSheet_var sheet = design ? design->GetSheet() : ZOVIVogSheet_var();
  if (!sheet || description.GetLengthInChar() == 0) return E_FAIL;
  const int columns = sheet->GetColumnCount();
  // With a fifth column its heading alone decides, and designations are not looked at. With four
  // columns the first size's designation decides.
  if (columns >= 5) return sheet->CellAsString(1, 5) == "DESC_IN_DRAFTING" ? S_OK : E_FAIL;
  if (columns == 4) return sheet->GetRowCount() >= 2 && sheet->CellAsString(2, 4).GetLengthInChar() > 0 ? S_OK : E_FAIL;
  return E_FAIL;
}

int ZOVPrtAdapterThreadStandard::CheckExistenceOfUserStandardThread(const ZOVUnicodeString& iPath, ZOVUnicodeString& oName) {
  const std::string& s = iPath.str();
  const size_t slash = s.rfind('/');
  // A path without "/" is kept whole as the name, extension included: "Foo.xml" stays "Foo.xml",
  // while "/std/Foo.xml" gives "Foo". StandardOfPath cuts both.
  const std::string file = slash == std::string::npos ? std::string() : s.substr(slash + 1);
  const size_t dot = file.find('.');
  oName = slash != std::string::npos && dot != std::string::npos && dot != 0 ? ZOVUnicodeString(file.substr(0, dot)) : iPath;
  ZOVISpecObject_var table;
  StoreThreadDesignTable(oName, table);
  return table ? 1 : 0;
}

void ZOVPrtAdapterThreadStandard::ReplaceDesignTable(const ZOVUnicodeString& iPath, const ZOVUnicodeString& iName) {
  // Only the aggregated tables are searched, and all of that name are replaced, not just the
  // first.
  ZOVListValZOVISpecObject_var tables = AggregatedList(this).Tables();
  for (int i = 1; i <= tables.Size(); ++i) {
    ZOVIDesignTable_var table(tables[i].get());
    if (!table || NameOf(tables[i]) != iName || !table->GetSheet()) continue;
    if (!Reload(table, iPath)) continue;
    table->GetSheet()->SetFlag(1);
    // Reload has given the table a new sheet made for the file, so the link has to be broken again
    // after each replacement.
    BreakLinkWithRefFile(table->GetSheet());
  }
}

void ZOVPrtAdapterThreadStandard::BreakLinkWithRefFile(const ZOVIVogSheet_var& iSheet) {
  if (iSheet) ZOVOsmExternalServices::Break(iSheet.get(), "filepath", 0);
}

int ZOVPrtAdapterThreadStandard::IsUserStandardTableValid(const ZOVISpecObject_var& iTable) {
  ZOVIDesignTable_var table(iTable.get());
  ZOVIVogSheet_var sheet = table ? table->GetSheet() : ZOVIVogSheet_var();
  // The same minimum of three columns that ZOVPrtReadThreadTable needs to read sizes.
  return sheet && sheet->GetColumnCount() >= 3 ? 1 : 0;
}

void ZOVPrtAdapterThreadStandard::RerouteThreadStandardInNewPart(const ZOVISpecObject_var& iTable) {
  if (!iTable) return;
  const ZOVUnicodeString name = NameOf(iTable);
  ZOVISpecObject_var found;
  // A table of that name already in this part is taken before a new one is made.
  StoreThreadDesignTable(name, found);
  if (!found) {
    // The standard file of that name is tried first, then the file that the copied table's sheet
    // names. An error is swallowed, which leaves no table found.
    ZOVTry {
      ZOVListValZOVUnicodeString files, paths, names;
      GetListOfStandardFiles(files, paths, names);
      const int i = names.Locate(name);
      ZOVIDesignTable_var copied(iTable.get());
      if (i > 0)
        CreateUserDesignTable(i <= paths.Size() ? paths[i] : ZOVUnicodeString(), name);
      else if (copied && copied->GetSheet())
        CreateUserDesignTable(copied->GetSheet()->GetFilePath(), name);
      StoreThreadDesignTable(name, found);
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  // Runs in both cases: without a table the link is dropped, so the feature no longer refers to
  // the table it was given.
  SetStandardTable(found);
}

void ZOVPrtAdapterThreadStandard::RerouteMetricStandardCreatedBeforeYorl() {
  ZOVISpecObject_var table;
  GetStandardTable(table);
  const ZOVUnicodeString name = NameOf(table);
  if (!table || (name != kMetricThin && name != kMetricThick)) return;
  ZOVUnicodeString description;
  GetThreadDescription(description);
  ZOVListValZOVUnicodeString labels;
  FindDesignTableListValue(table, labels);
  // Nothing to do for an empty description, for one that is already a label, or for one that
  // contains an "x" and so may name a pitch itself.
  if (description.GetLengthInChar() == 0 || labels.Locate(description) > 0 ||
      description.str().find('x') != std::string::npos)
    return;
  double pitch = 0.0;
  GetThreadPitch(pitch);
  ZOVUnicodeString own;
  // Worked example: description "M10" and pitch 1.5 give the text "1.5". The label "M10x1.25" is
  // passed over and "M10x1.5" becomes the description. If no label fits, the description stays.
  own.BuildFromNum(pitch, "%g");
  // Every label is examined, and the size must have the feature's pitch.
  for (int i = 1; i <= labels.Size(); ++i) {
    const std::string& label = labels[i].str();
    const size_t x = label.find('x');
    if (x == std::string::npos || x == 0) continue;
    if (label.substr(0, x) == description.str() && label.substr(x + 1) == own.str()) {
      SetThreadDescription(labels[i]);
      return;
    }
  }
}

void ZOVPrtAdapterThreadStandard::FindDesignTableCellValue(const ZOVIDesignTable_var& iTable, ZOVIVogMagnitude* iMagnitude,
                                                           int iRow, int iColumn, double& oValue) {
  ZOVIVogSheet_var sheet = iTable && iMagnitude ? iTable->GetSheet() : ZOVIVogSheet_var();
  // A missing table or magnitude leaves the caller's value alone, whereas a missing sheet or an
  // unreadable cell sets it to 0. A value read is in mm.
  if (!iTable || !iMagnitude) return;
  if (!sheet) {
    oValue = 0.0;
    return;
  }
  double value = 0.0;
  oValue = CellLength(sheet.get(), iMagnitude, iRow, iColumn, value) ? value : 0.0;
}

// --- standard tables made elsewhere

void ZOVPrtAdapterThreadStandard::CreateStandardDesignTable(const ZOVISpecObject_var&, int, int) {}

void ZOVPrtAdapterThreadStandard::LinkPathThreadStandard(const ZOVISpecObject_var&, int& oFlag) { oFlag = 0; }

// --- geometry for patterns and drawings

namespace {

// The transformation features (in child order) of a body after its child iStart.
void TransformationsAfter(const ZOVIMechanicalTool_var& iTool, const ZOVISpecObject_var& iStart,
                          ZOVListValZOVISpecObject_var& ioFound) {
  ZOVIDescendants_var children(iTool.get());
  if (!children) return;
  ZOVListValZOVISpecObject_var list;
  children->GetDirectChildren(nullptr, list);
  // Without a start all children count from the first.
  bool after = !iStart;
  for (const ZOVISpecObject_var& child : list) {
    if (after && ZOVILudTransfo_var(child.get())) ioFound.Append(child);
    // Tested after the append above, so the start itself is not collected, only what follows it.
    if (iStart && child->IsEqual(iStart.get())) after = true;
  }
}

}  // namespace

// Multiplies onto the transformation passed in, so a caller who wants the placement alone passes
// the identity. Callers here use the transformation and the tool and do not test the status.
HRESULT ZOVPrtAdapterThreadStandard::RetrieveFeatureTransformationAndTool(ZOVMathTransformation& ioTransformation,
                                                                          ZOVIMechanicalTool_var& oTool) {
  oTool = ZOVIMechanicalTool_var();
  ZOVISpecObject_var self(this);
  if (!self) return E_FAIL;
  // From the pattern the feature lies in, else the feature.
  ZOVISpecObject_var start = self;
  // The search begins at the feature itself and stops at the innermost pattern. From there on the
  // pattern stands for the feature, so that only what comes after the pattern is collected.
  for (ZOVISpecObject_var o = self; o; o = o->GetFather())
    if (ZOVIPattern_var(o.get())) {
      start = o;
      break;
    }
  // Up through the bodies and the operations that consume them, to the part or an ordered set.
  ZOVListValZOVISpecObject_var found;
  ZOVISpecObject_var lastOperation;
  for (ZOVISpecObject_var o = start->GetFather(); o;) {
    if (ZOVIMechanicalTool_var tool{o.get()}) {
      // Read before the tool is replaced: in the first body the start is the feature or its
      // pattern, in a later body the operation that brought the previous one in.
      const ZOVISpecObject_var child = oTool ? lastOperation : start;
      oTool = tool;
      // Example: a thread in body A, and A consumed by an operation in body B. First the
      // transformations after the thread in A are taken, then the walk goes on from the
      // operation's father, B, where those after the operation are taken.
      if (ZOVISpecObject_var operation = GetBooleanOperationOfSolidTool(tool)) {
        TransformationsAfter(tool, child, found);
        lastOperation = operation;
        o = operation->GetFather();
        continue;
      }
    }
    if (ZOVIPrtPart_var(o.get()) || ZOVIMmiOrderedGeometricalSet_var(o.get())) {
      // The last body has no operation consuming it, so its transformations are collected only
      // here, when the part or the ordered set is reached.
      if (oTool) TransformationsAfter(oTool, lastOperation ? lastOperation : start, found);
      break;
    }
    o = o->GetFather();
  }
  // Goes from the last found to the first: T1, T2, T3 give T * T3 * T2 * T1, so a point is moved
  // by the nearest transformation first, as in the order of the tree.
  for (int i = found.Size(); i >= 1; --i) {
    ZOVIMechanicalProperties_var properties(found[i].get());
    ZOVIMf3DBehavior_var behaviour(found[i].get());
    ZOVMathTransformation t;
    // An inactive feature moves nothing. One without 3D behaviour, or one that answers that it is
    // a shape, is passed over too.
    if (!behaviour || (properties && properties->IsInactive()) || behaviour->IsAShape() == S_OK) continue;
    if (SUCCEEDED(ZOVILudTransfo_var(found[i].get())->GetTransformation(t))) ioTransformation = ioTransformation * t;
  }
  return E_FAIL;
}

HRESULT ZOVPrtAdapterThreadStandard::CheckViewPlane(ZOVListPtrZOVMathPlane& iPlanes,
                                                    const ZOVMathTransformation& iTransformation, unsigned char& oSide,
                                                    unsigned char& oEnd) {
  // Without planes the two flags are not written, so the caller's values remain.
  if (iPlanes.Size() == 0) return S_OK;
  oSide = oEnd = 0;
  ZOVRawCollPV planes;
  for (ZOVMathPlane* p : iPlanes) planes.Append(p);
  HRESULT rc = E_FAIL;
  ZOVIPrtHole_var hole(this);
  ZOVIPrtThread_var thread(this);
  if (hole)
    rc = hole->CheckViewPlanes(&planes, &iTransformation);
  else if (thread)
    rc = thread->CheckViewPlane(&planes, &iTransformation);
  if (SUCCEEDED(rc) && (hole || thread)) {
    // The feature's own check comes first; its success means a side view and ends the method
    // before the axis is compared.
    oSide = 1;
    return rc;
  }
  // Along the axis: the axis moved by the transformation and the feature's placement.
  ZOVMathVector d(1, 0, 0);
  ZOVMathPoint origin;
  if (ZOVINewHole_var newHole{this}) newHole->GetOriginAndDirection(origin, d);
  else if (thread) ZOVPrtGetThreadPlacement(ZOVISpecObject_var(this), origin, d);
  ZOVMathTransformation placement;
  ZOVIMechanicalTool_var tool;
  if (hole || thread) RetrieveFeatureTransformationAndTool(placement, tool);
  // A vector that cannot be normalized is replaced by the x direction, so that the angle below is
  // always taken from a unit vector.
  auto unit = [](ZOVMathVector v) { return v.Normalize() != 0 ? ZOVMathVector(1, 0, 0) : v; };
  if (!iTransformation.IsIdentity()) d = unit(iTransformation * d);
  // The given transformation acts first, the feature's placement second; the order matters once
  // either of them rotates.
  d = unit(placement * d);
  const double tolerance = ZOVToleranceServices(PartFactoryOf(this)).GetToleranceForDegAngles(2);
  for (ZOVMathPlane* plane : iPlanes) {
    if (!plane) continue;
    const double a = d.GetAngleTo(ZOVMathVector(plane->GetNormal())) * 180.0 / M_PI;
    // Both senses of the axis count: 0 and 180 degrees to the plane's normal are an end view, 90
    // degrees is not.
    if (tolerance > std::fabs(a) || tolerance > std::fabs(180.0 - a)) {
      oEnd = 1;
      return S_OK;
    }
  }
  return rc;
}

HRESULT ZOVPrtAdapterThreadStandard::GetSymbolicThreadDiamForDrawing(double& oValue) {
  oValue = 0.0;
  if (ZOVINewHole_var hole{this}) {
    hole->GetThreadDiameter(oValue);
    int type = 0, anchor = 0;
    hole->GetType(type);
    // Only hole type 1 is widened by its taper; for the others the thread diameter stands.
    if (type != 1) return S_OK;
    // A tapered hole's thread widens from its bottom diameter to its top.
    ZOVISpecObject_var limitObject;
    hole->GetLimit(limitObject);
    ZOVIHoleLimit_var limit(limitObject.get());
    double angle = 0.0;
    if (ZOVITaperedHole_var tapered{this}) tapered->GetTaperedAngle(angle);
    // Half the angle acts on each side. With an angle of 10 degrees and a length of 20, tan(5) *
    // 20 * 2 is about 3.5, so a diameter of 10 becomes 13.5. The sign factor makes a negative
    // angle widen by the same amount.
    const double x = angle * M_PI / 180.0 * 0.5, length = limit ? limit->GetLength() : 0.0;
    hole->GetAnchorType(anchor);
    // Added for anchor type 0 only; with another anchor the stored diameter is answered as it is.
    if (anchor == 0) oValue += std::tan(x) * length * 2.0 * (x < 0.0 ? -1.0 : 1.0);
    return S_OK;
  }
  ZOVIThread_var thread(this);
  if (!thread) return E_FAIL;
  thread->GetDiameter(oValue);
  int type = 0;
  thread->GetThreadType(type);
  // A thread of another type keeps its full diameter.
  if (type != 0) return S_OK;
  // A shaft's thread line runs on its minor diameter.
  ZOVISpecObject_var table;
  GetStandardTable(table);
  if (!table) {
    // An estimate without a table: 10 becomes 9.
    oValue -= oValue * 0.1;
    return S_OK;
  }
  ZOVUnicodeString designation;
  // The designation goes in empty, so the size is sought by the diameter, passed as the nominal
  // value.
  double nominal = oValue, minor = 0.0, pitch = 0.0;
  int row = 0;
  FindValueInDesignTable(table, 0, designation, nominal, minor, pitch, row);
  // A table without a matching size gives 0, not the estimate used without a table.
  oValue = row > 1 ? minor : 0.0;
  return S_OK;
}

HRESULT ZOVPrtAdapterThreadStandard::GetBrepForPattern(const ZOVISpecObject_var&, ZOVListValZOVBaseUnknown_var& oFaces) {
  // The caller's list may already hold faces, so success is measured by growth and not by the size
  // alone.
  const int before = oFaces.Size();
  ZOVISpecObject_var self(this);
  // A geometry error of the host leaves the faces found so far and answers E_FAIL.
  try {
    if (ZOVINewHole_var(this)) {
      ZOVIPrtHole_var hole(this);
      short level = 0;
      if (hole) hole->GetHoleRelimitLevel(level);
      if (level > 100) {
        // The faces swept from the hole's profile, each handed on with its reference released.
        ZOVListPtrZOVIBRepAccess faces;
        const HRESULT rc = hole->GetProfileFaces(faces);
        for (ZOVIBRepAccess* face : faces) {
          oFaces.Append(ZOVBaseUnknown_var(face));
          // The list holds raw pointers with a reference each; the smart pointer just appended
          // keeps its own, so this one has to be given back.
          face->Release();
        }
        return rc;
      }
      // An older hole: the drill face swept from the element of its profile that makes the wall.
      ZOVINewHole_var newHole(this);
      ZOVISpecObject_var limitObject;
      newHole->GetLimit(limitObject);
      ZOVIHoleLimit_var limit(limitObject.get());
      if (!limit || !hole) return E_FAIL;
      ZOVListValZOVI2DWFGeometry_var elements;
      hole->GetProfileCurves(elements);
      const int n = elements.Size(), t = limit->GetLimitType();
      const int f = hole->GetOldUpToFlag();
      int second = 0, bottom = 0;
      // For limit types 3 and 4, at a level above 2 or with the flag set, the wall comes from the
      // second profile element unless the bottom type is 2.
      if ((level > 2 || f) && (t == 3 || t == 4)) {
        newHole->GetBottomType(bottom);
        second = bottom != 2 ? 1 : 0;
      }
      ZOVBaseUnknown* element = nullptr;
      // The second element is used only if the profile has one. With a single element, or in the
      // remaining cases, the first one serves.
      if ((t == 0 || second == 1) && n > 1) element = elements[2].get();
      else if (n > 0) element = elements[1].get();
      ZOVIMfGeometryAccess_var geometry(this);
      if (!element || !geometry) return E_FAIL;
      ZOVListValZOVBaseUnknown_var made;
      geometry->GetBRepsFromKey(MfKeyExtrudedFrom, element, made, 3);
      if (made.Size() == 0) return E_FAIL;
      // Several faces can come from one profile element; only the first is handed on.
      oFaces.Append(made[1]);
      return S_OK;
    } else if (ZOVIThread_var thread{this}) {
      ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(self));
      if (!config) return E_FAIL;
      // Level 0 marks a thread without a result of its own, whose face must come from the support.
      const int level = config->GetModificationLevel(ModifThreadCreateNode);
      ZOVISpecObject_var support;
      thread->GetSupport(support);
      if (level != 0) {
        // The first face of the thread's own result (a null one when it has none).
        ZOVIMfGeometryAccess_var geometry(this);
        if (!geometry) return E_FAIL;
        ZOVListValZOVBaseUnknown_var elements;
        geometry->GetBReps(3, elements);
        oFaces.Append(elements.Size() > 0 ? elements[1] : ZOVBaseUnknown_var());
        return S_OK;
      } else {
        // A thread made before its own result: the first face of its support's first body (a face
        // reference's own body).
        std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(support ? support->GetImplementationValue("ZOVBody") : nullptr);
        ZOVBody* body = nullptr;
        // Stops at the first entry that really is a body; other kinds of object in the list are
        // passed over.
        for (int i = 1; bodies && !body && i <= bodies->Size(); ++i) body = dynamic_cast<ZOVBody*>((*bodies)[i].get());
        // Dimension 2 stands for the faces, counted from 1. A body without faces adds nothing,
        // which ends in E_FAIL below.
        if (ZOVCell* face = body && body->GetNbCells(2) > 0 ? body->GetCell(2, 1) : nullptr)
          oFaces.Append(ZOVBaseUnknown_var(face));
      }
    }
  } catch (ZOVError* e) {
    e->Flush();
    return E_FAIL;
  }
  return oFaces.Size() > before ? S_OK : E_FAIL;
}

HRESULT ZOVPrtAdapterThreadStandard::GetPatternSymbolicRep(const ZOVMathTransformation& iTransformation,
                                                           ZOVBody_var& oBody, ZOVFace_var& oFace,
                                                           const ZOVBaseUnknown_var& iObject, int iInteger) {
  ZOVISpecObject_var self(this);
  ZOVIMechanicalProperties_var properties(this);
  unsigned char deactivated = 0;
  // A feature switched off itself or through one of its ancestors has no representation to repeat.
  if (!self || (properties && properties->IsInactive()) || IsDeactiveInHierarchy(self, deactivated) == S_OK)
    return E_FAIL;
  ZOVIPrtHole_var hole(this);
  // Left null for a hole, so exactly one of the two pointers is set once the next test has passed;
  // the two helpers below depend on that.
  ZOVIPrtThread_var thread(hole ? nullptr : this);
  ZOVGeoFactory* factory = PartFactoryOf(this);
  if ((!hole && !thread) || !factory) return E_FAIL;
  auto release = [&] {
    if (hole) hole->CleanSymbolicData();
    else thread->ReleaseTemporaryGeometry();
  };
  auto mode = [&](int iMode) { hole ? hole->SetPatternMode(iMode) : thread->SetPatternMode(iMode); };
  // Declared outside the block, so that it outlives the operation data and the operator built on
  // it.
  ZOVPrtConfigurationHolder config;
  HRESULT rc = E_FAIL;
  try {
    // Pattern mode must be on before the symbolic body is made, and each later exit switches it
    // off after the temporary geometry is released.
    mode(1);
    ZOVBody_var symbolic;
    if (hole) hole->ComputeThreadSymbolicBody(symbolic, iObject, iInteger);
    else thread->CreateThreadBody(symbolic, iInteger);
    ZOVRoxJournalList* journal = hole ? hole->GetJournal() : thread->GetJournal();
    // Every way out leaves the feature out of pattern mode.
    if (!symbolic || !journal) {
      release();
      mode(0);
      return E_FAIL;
    }
    ZOVMathTransformation placement;
    ZOVIMechanicalTool_var tool;
    RetrieveFeatureTransformationAndTool(placement, tool);
    config.Adopt(ZOVMfAlgoConfigServices::GetConfiguration(self));
    ZOVTopData data(config, journal);
    std::unique_ptr<ZOVDynTransformation> move(ZOVCreateDynTransformation(factory, &data, symbolic.get()));
    if (!move) {
      release();
      mode(0);
      return E_FAIL;
    }
    unsigned char referenced = 0;
    IsObjectReferencedByMirrorOrPattern(self, referenced);
    // The order decides the place. Take a placement of 10 along x and a quarter turn about z: the
    // origin goes to (10,0) and then to (0,10) when the placement acts first, but stays at the
    // origin and then goes to (10,0) when the turn acts first. The latter is used for a feature
    // that a mirror or pattern refers to.
    const ZOVMathTransformation m = referenced ? placement * iTransformation : iTransformation * placement;
    move->SetMode(0);
    move->SetTransformation(m);
    move->Run();
    ZOVBody_var moved = move->GetResult();
    // Handed to the feature before it computes its representation, so that both use the
    // transformation the body was moved with.
    if (hole) hole->SetPatternTransformation(m);
    else thread->SetPatternTransformation(m);
    if (moved) {
      ZOVBody_var derived;
      if (hole) hole->RelimitBySolid(moved, derived, nullptr);
      // A hole goes on only if its moved body was relimited by the solid; a thread needs no such
      // step.
      if (derived || thread) {
        oBody = ZOVBody_var();
        int skip = 0;
        if (hole) hole->ComputePatternSymbolicRep(derived, oBody, oFace, &skip);
        else thread->ComputePatternSymbolicRep(oBody, oFace);
      }
      // The operator is destroyed before its result is removed from the factory, so it does not
      // outlive the body it made.
      move.reset();
      factory->Remove(moved.get());
      release();
      mode(0);
      rc = oBody ? S_OK : E_FAIL;
    } else {
      release();
      mode(0);
    }
  } catch (ZOVError* e) {
    e->Flush();
    // An error may come at any step after pattern mode was set, so the same clean-up runs here as
    // on the normal exits.
    release();
    mode(0);
    rc = E_FAIL;
  }
  return rc;
}

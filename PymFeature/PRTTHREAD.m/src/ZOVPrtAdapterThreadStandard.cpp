// The thread values, description, standard files and texture identifier of a thread or a hole.
#include "ZOVPrtAdapterThreadStandard.h"

#include <memory>

#include "ZOVEnvironment.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtHole.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVIThread.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVStdServices.h"
#include "ZOVThreadStandardTable.h"

ZOVImplementAbstractClass(ZOVPrtAdapterThreadStandard, Implementation, ZOVBaseUnknown, "ZOVNull");

ZOVPrtAdapterThreadStandard::ZOVPrtAdapterThreadStandard() = default;
ZOVPrtAdapterThreadStandard::~ZOVPrtAdapterThreadStandard() = default;

namespace {

const char kThreadType[] = "thread";

// The name cut before its first "." (a "." in first place keeps the whole name).
ZOVUnicodeString WithoutExtension(const ZOVUnicodeString& iName) {
  const std::string& s = iName.str();
  size_t dot = s.find('.');
  return dot == std::string::npos || dot == 0 ? iName : ZOVUnicodeString(s.substr(0, dot));
}

// Appends the entries of one directory to the three lists; true when it had any.
bool SearchDirectory(const std::string& iDirectory, ZOVListValZOVUnicodeString& oFiles,
                     ZOVListValZOVUnicodeString& oPaths, ZOVListValZOVUnicodeString& oNames) {
  ZOVListVal<ZOVUnicodeString> entries;
  if (FAILED(ZOVStdServices::ReadDirectory(ZOVUnicodeString(iDirectory), entries))) return false;
  for (int i = 1; i <= entries.Size(); ++i) {
    oFiles.Append(entries[i]);
    oPaths.Append(ZOVUnicodeString(iDirectory + "/" + entries[i].str()));
    oNames.Append(WithoutExtension(entries[i]));
  }
  return entries.Size() > 0;
}

// The directories of one environment list: mode 0 for the default collection, 1 for the user's.
void RetrieveStandardFiles(const std::string& iList, int iMode, ZOVListValZOVUnicodeString& oFiles,
                           ZOVListValZOVUnicodeString& oPaths, ZOVListValZOVUnicodeString& oNames) {
  const std::string sub = std::string("/") + kThreadType;
  if (iList.find(';') == std::string::npos) {
    SearchDirectory(iList + sub, oFiles, oPaths, oNames);
    return;
  }
  bool found = false;
  size_t start = 0;
  while (true) {
    size_t end = iList.find(';', start);
    std::string piece = iList.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (piece.find("standard") != std::string::npos) {
      if (iMode == 1 || !found) found |= SearchDirectory(piece + sub, oFiles, oPaths, oNames);
    } else {
      found |= SearchDirectory(iMode == 0 ? piece : piece + sub, oFiles, oPaths, oNames);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

ZOVUnicodeString StringUnder(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  ZOVUnicodeString text;
  if (iAccess && iKey && iAccess->HasAttribute(iKey) && iAccess->TestAttributeValue(iKey))
    iAccess->GetStringValue(iKey, text);
  return text;
}

// One thread value: the hole's thread value, else the thread's own.
using HoleValue = HRESULT (ZOVINewHole::*)(double&);
using ThreadValue = HRESULT (ZOVIThread::*)(double&);
using HoleParm = HRESULT (ZOVINewHole::*)(ZOVIVogParm_var&);
void ValueOf(ZOVBaseUnknown* iFeature, HoleValue iHole, ThreadValue iThread, double& oValue) {
  oValue = 0.0;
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
    GetHeldParm(ZOVISpecAttrAccess_var(iFeature), iThreadKey, oParm);
  }
}

}  // namespace

ZOVISpecAttrKey* ZOVPrtAdapterThreadStandard::UuidKey() {
  ZOVISpecAttrAccess_var access(this);
  if (ZOVIPrtHole_var(this)) return ZOVKeySetPym::GetKeyHoleVisuThreadUUID(access);
  if (ZOVIThread_var(this)) return ZOVKeySetPym::GetKeyThreadVisuThreadUUID(access);
  return nullptr;
}

HRESULT ZOVPrtAdapterThreadStandard::IsElementThreaded(int& oThreaded) {
  oThreaded = -1;
  if (ZOVIThread_var(this)) return oThreaded = 1, S_OK;
  ZOVINewHole_var hole(this);
  if (!hole) return E_FAIL;
  int type = 0;
  hole->GetThreadType(type);
  oThreaded = type == 1 ? 1 : 0;
  return S_OK;
}

void ZOVPrtAdapterThreadStandard::GetThreadDiameter(double& oDiameter) {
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

HRESULT ZOVPrtAdapterThreadStandard::GetListOfStandardFiles(ZOVListValZOVUnicodeString& oFiles,
                                                            ZOVListValZOVUnicodeString& oPaths,
                                                            ZOVListValZOVUnicodeString& oNames) {
  std::unique_ptr<ZOVListVal<ZOVUnicodeString>> host(ZOVStdServices::GetStandardFiles(kThreadType));
  if (host && host->Size() > 0) {
    for (int i = 1; i <= host->Size(); ++i) oFiles.Append((*host)[i]);
    for (int i = 1; i <= oFiles.Size(); ++i) oNames.Append(WithoutExtension(oFiles[i]));
    return E_FAIL;
  }
  ZOVUnicodeString value;
  if (ZOVGetEnvValue("ZOVDefaultCollectionStandard", value)) RetrieveStandardFiles(value.str(), 0, oFiles, oPaths, oNames);
  if (ZOVGetEnvValue("ZOVCollectionStandard", value) && value.GetLengthInChar() > 0)
    RetrieveStandardFiles(value.str(), 1, oFiles, oPaths, oNames);
  return E_FAIL;
}

void ZOVPrtAdapterThreadStandard::GetThreadDescription(ZOVUnicodeString& oText) {
  oText = ZOVUnicodeString();
  ZOVISpecAttrAccess_var access(this);
  if (!access) return;
  if (ZOVIPrtHole_var(this)) {
    oText = StringUnder(access, ZOVKeySetPym::GetKeyHoleThreadDescription(access));
    return;
  }
  ZOVIThread_var thread(this);
  if (!thread) return;
  oText = StringUnder(access, ZOVKeySetPym::GetKeyThreadThreadDescription(access));
  if (oText.GetLengthInChar() > 0) return;
  // No description of its own: the one of its standard's size of its diameter.
  ZOVUnicodeString standard;
  thread->GetStandard(standard);
  ZOVThreadStandardTable table;
  if (standard.GetLengthInChar() == 0 || FAILED(table.Load(standard))) return;
  double diameter = 0.0;
  thread->GetDiameter(diameter);
  oText = table.DescriptionOfDiameter(diameter, 1e-3);
}

void ZOVPrtAdapterThreadStandard::GetThreadDescription(ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var();
  ZOVISpecAttrAccess_var access(this);
  if (!access) return;
  ZOVIVogParm* parm = nullptr;
  if (ZOVIPrtHole_var(this)) {
    unsigned char newKeys = ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole) ? 1 : 0;
    ZOVISpecAttrKey* second = newKeys ? ZOVKeySetPym::GetKeyHoleNewThreadDescription(access)
                                      : ZOVKeySetPym::GetKeyHoleThreadDescription(access);
    GetParamFromKeys(access.get(), ZOVKeySetPym::GetKeyHoleThreadDescription(access), second, &parm, 1);
  } else if (ZOVIThread_var(this)) {
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThreadThreadDescription(access);
    GetParamFromKeys(access.get(), key, key, &parm, 1);
  }
  if (parm) oParm.Attach(parm);
}

HRESULT ZOVPrtAdapterThreadStandard::UnsetThreadDescription() {
  SetThreadDescription(ZOVUnicodeString());
  return S_OK;
}

void ZOVPrtAdapterThreadStandard::GetThreadPitch(double& oPitch) {
  ValueOf(this, static_cast<HoleValue>(&ZOVINewHole::GetThreadPitch), &ZOVIThread::GetPitch, oPitch);
}

void ZOVPrtAdapterThreadStandard::GetThreadPitch(ZOVIVogParm_var& oPitch) {
  ParmOf(this, static_cast<HoleParm>(&ZOVINewHole::GetThreadPitch), ZOVKeySetPym::GetKeyThreadPitch(), oPitch);
}

HRESULT ZOVPrtAdapterThreadStandard::SetUuid(const ZOVUuid* iId) {
  ZOVISpecAttrKey* key = UuidKey();
  ZOVISpecAttrAccess_var access(this);
  ZOVISpecObject_var spec(this);
  if (!key || !access || !spec || !iId) return E_FAIL;
  if (!access->HasAttribute(key) && !spec->AddAttribute(key->GetName(), tk_string, sp_NEUTRAL)) return E_FAIL;
  return access->SetString(key, iId->ToText());
}

ZOVUuid* ZOVPrtAdapterThreadStandard::GetUuid() {
  ZOVUnicodeString text = StringUnder(ZOVISpecAttrAccess_var(this), UuidKey());
  ZOVUuid id = ZOVUuid::FromText(text);
  return id.IsNull() ? nullptr : new ZOVUuid(id);
}

HRESULT ZOVPrtAdapterThreadStandard::ResetUuid() {
  ZOVISpecAttrKey* key = UuidKey();
  ZOVISpecAttrAccess_var access(this);
  if (!key || !access) return E_FAIL;
  if (access->HasAttribute(key) && access->TestAttributeValue(key)) return access->UnsetAttributeValue(key);
  return S_OK;
}

void ZOVPrtAdapterThreadStandard::SetStandardTable(const ZOVISpecObject_var& iTable) {
  ZOVISpecAttrAccess_var access(this);
  ZOVISpecObject_var spec(this);
  if (!access || !spec || !(ZOVIPrtHole_var(this) || ZOVIThread_var(this))) return;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleStandardTable(access);
  if (!iTable) {
    if (access->HasAttribute(key)) access->UnsetAttributeValue(key);
    return;
  }
  if (!access->HasAttribute(key) && !spec->AddAttribute(key->GetName(), tk_specobject, sp_NEUTRAL)) return;
  access->SetSpecObject(key, iTable.get(), 0);
}

void ZOVPrtAdapterThreadStandard::GetStandardTable(ZOVISpecObject_var& oTable) {
  if (!(ZOVIPrtHole_var(this) || ZOVIThread_var(this))) return;
  oTable = GetHeldObject(ZOVISpecAttrAccess_var(this), ZOVKeySetPym::GetKeyHoleStandardTable());
}

void ZOVPrtAdapterThreadStandard::SetThreadDescription(const ZOVUnicodeString& iText) {
  ZOVISpecAttrAccess_var access(this);
  if (!access) return;
  ZOVISpecAttrKey* key = nullptr;
  if (ZOVIPrtHole_var(this))
    key = ZOVKeySetPym::GetKeyHoleThreadDescription(access);
  else if (ZOVIThread_var(this))
    key = ZOVKeySetPym::GetKeyThreadThreadDescription(access);
  if (key && access->HasAttribute(key)) access->SetString(key, iText);
}

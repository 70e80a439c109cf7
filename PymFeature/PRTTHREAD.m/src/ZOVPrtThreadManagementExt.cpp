// The thread description and standard by name of threads and holes, through their thread-standard
// answer.
#include "ZOVINewHole.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIThread.h"
#include "ZOVIThreadManagement.h"
#include "ZOVPrtThreadStandardTables.h"

class ZOVPrtThreadManagementExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  HRESULT SetThreadDescriptionText(const ZOVUnicodeString& iText) {
    ZOVIPrtThreadStandard_var ts = Gate();
    if (!ts) return E_FAIL;
    ts->SetThreadDescription(iText);
    return S_OK;
  }
  HRESULT GetThreadDescriptionParm(ZOVIVogParm_var& oParm) {
    ZOVIPrtThreadStandard_var ts = Gate();
    if (!ts) return E_FAIL;
    ts->GetThreadDescription(oParm);
    return S_OK;
  }
  HRESULT GetThreadDescriptionText(ZOVUnicodeString& oText) {
    ZOVIPrtThreadStandard_var ts = Gate();
    if (!ts) return E_FAIL;
    ts->GetThreadDescription(oText);
    return S_OK;
  }
  HRESULT GetThreadStandardName(ZOVUnicodeString& oName);
  HRESULT SetThreadStandardByName(const ZOVUnicodeString& iName);

 private:
  // 0 for a hole that is not threaded, else its thread type (1 for any other feature).
  int ThreadType() {
    ZOVINewHole_var hole(GetImpl());
    if (!hole) return 1;
    int type = 0;
    hole->GetThreadType(type);
    return type;
  }
  // The thread-standard answer when the description may be used: a threaded hole or a thread with a
  // standard, any other feature; null otherwise.
  ZOVIPrtThreadStandard_var Gate() {
    ZOVUnicodeString name;
    if (ZOVINewHole_var(GetImpl()) || ZOVIThread_var(GetImpl())) {
      GetThreadStandardName(name);
      if (ThreadType() == 0 || name.GetLengthInChar() == 0) return ZOVIPrtThreadStandard_var();
    }
    return ZOVIPrtThreadStandard_var(GetImpl());
  }
};

ZOVImplementClassExtending(ZOVPrtThreadManagementExt, DataExtension, ZOVBaseUnknown, "Thread", "Hole");
ZOVImplementTIE(ZOVIThreadManagement, ZOVPrtThreadManagementExt);

HRESULT ZOVPrtThreadManagementExt::GetThreadStandardName(ZOVUnicodeString& oName) {
  if (ThreadType() == 0) return E_FAIL;
  ZOVIPrtThreadStandard_var ts(GetImpl());
  if (!ts || !(ZOVIPrtHole_var(GetImpl()) || ZOVIThread_var(GetImpl()))) return E_FAIL;
  ZOVISpecObject_var table;
  ts->GetStandardTable(table);
  if (table) oName = table->GetName();
  return S_OK;
}

HRESULT ZOVPrtThreadManagementExt::SetThreadStandardByName(const ZOVUnicodeString& iName) {
  ZOVIPrtThreadStandard_var ts(GetImpl());
  if (ThreadType() == 0 || !ts) return E_FAIL;
  ZOVListValZOVUnicodeString files, paths, names;
  ts->GetListOfStandardFiles(files, paths, names);
  if (files.Size() == 0) return E_FAIL;
  if (names.Locate(iName) == 0) {
    // No standard file's name: the part's table of that name, or none.
    ZOVISpecObject_var table;
    ts->StoreThreadDesignTable(iName, table);
    // A thread's own setter shows the table's standard type (none clears its internal diameter).
    if (ZOVIPrtThread_var thread{GetImpl()})
      thread->SetStandardTable(table);
    else
      ts->SetStandardTable(table);
    return iName.GetLengthInChar() == 0 ? S_OK : E_FAIL;
  }
  // The new table first: the present standard is let go only once it exists.
  ZOVISpecObject_var held;
  ts->GetStandardTable(held);
  ZOVISpecObject_var table = ZOVPrtUseThreadStandard(ts.get(), iName);
  if (!table) return E_FAIL;
  if (ZOVIPrtHole_var(GetImpl()) && held.get() != table.get()) ts->UnsetThreadDescription();
  return S_OK;
}

/*
 * Cleans up around a thread's removal: parameter events are unsubscribed, the default standard may
 * be detached from the part, and the base adapter then does the removal itself. The table and
 * sheet are deleted last, and only when CleanDefaultStandard raised its flag, so remove carries
 * both the table and the flag across the base call.
 */
#include "ZOVPrtStandardLifeCycleAdapter.h"

#include "ZOVIDesignTable.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVITerTechResUpdateEvents.h"

namespace {

void RemoveObject(ZOVBaseUnknown* iObject) {
  if (LifeCycleObject_var life{iObject}) life->remove(0);
}

}  // namespace

ZOVPrtStandardLifeCycleAdapter::ZOVPrtStandardLifeCycleAdapter() = default;
ZOVPrtStandardLifeCycleAdapter::~ZOVPrtStandardLifeCycleAdapter() = default;

ZOVISpecObject_var ZOVPrtStandardLifeCycleAdapter::ThreadStandardTable() {
  ZOVISpecObject_var table;
  if (ZOVIPrtThreadStandard_var standard{GetImpl()}) standard->GetStandardTable(table);
  return table;
}

void ZOVPrtStandardLifeCycleAdapter::CleanDefaultStandard(ZOVISpecObject_var& ioTable, unsigned char& oDetached) {
  ioTable = StandardTable();
  ZOVIPrtThreadStandard_var standard(GetImpl());
  if (ioTable && standard) standard->CleanDefaultStandardInPart(ioTable, oDetached);
}

HRESULT ZOVPrtStandardLifeCycleAdapter::remove(int iForCloseContext) {
  if (ZOVITerTechResUpdateEvents_var events{GetImpl()}) events->UnsubscribeParameters(nullptr);
  ZOVISpecObject_var table;
  unsigned char detached = 0;
  // With a nonzero iForCloseContext, detached stays 0 and the table outlives the thread.
  if (iForCloseContext == 0) CleanDefaultStandard(table, detached);
  HRESULT rc = ZOVMfLifeCycleObjectAdapter::remove(iForCloseContext);
  if (detached) {
    if (ZOVIDesignTable_var design{table.get()}) {
      // The sheet is reached through the table, so it must be fetched and removed before the
      // table.
      ZOVIVogSheet_var sheet = design->GetSheet();
      if (sheet) RemoveObject(sheet.get());
      RemoveObject(table.get());
    }
  }
  return rc;
}

ZOVImplementAbstractClass(ZOVPrtStandardLifeCycleAdapter, BOAImplementation, ZOVMfLifeCycleObjectAdapter, nullptr);

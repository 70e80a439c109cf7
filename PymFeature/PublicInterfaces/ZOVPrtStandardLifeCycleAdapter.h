#ifndef ZOVPrtStandardLifeCycleAdapter_h
#define ZOVPrtStandardLifeCycleAdapter_h
// Removal of a feature that may hold a thread-standard design table (threads and holes). The
// feature's technological results stop watching its parameters; with context 0 a default table
// that only this feature uses is detached from the part before the feature goes and deleted, with
// its sheet, after it. Other tables, and every table with another context, stay.
#include "ZOVISpecObject.h"
#include "ZOVMfLifeCycleObjectAdapter.h"

class ZOV_EXPORT ZOVPrtStandardLifeCycleAdapter : public ZOVMfLifeCycleObjectAdapter {
  ZOVDeclareClass;

 public:
  ZOVPrtStandardLifeCycleAdapter();
  ~ZOVPrtStandardLifeCycleAdapter() override;
  HRESULT remove(int iForCloseContext = 0) override;

 protected:
  // The table to look at on removal; null when the feature holds none or its type cannot say.
  virtual ZOVISpecObject_var StandardTable() = 0;
  // The table of the feature's thread standard (ZOVIPrtThreadStandard), or null.
  ZOVISpecObject_var ThreadStandardTable();
  // Detaches a default table only this feature uses (oDetached set): the thread standard's
  // clean-up of the table StandardTable gives; ioTable is the table handled.
  virtual void CleanDefaultStandard(ZOVISpecObject_var& ioTable, unsigned char& oDetached);
};

#endif

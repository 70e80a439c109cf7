#include "ZOVPolyhedralServices.h"

int IsAPolyhedralBody(const ZOVBody*) { return 0; }

HRESULT CreateOrRetrieveTwinComponent(ZOVBaseUnknown*, ZOVBody_var& oTwin, ZOVRoxJournalList*& oJournal) {
  oTwin = nullptr;
  oJournal = nullptr;
  return E_FAIL;
}

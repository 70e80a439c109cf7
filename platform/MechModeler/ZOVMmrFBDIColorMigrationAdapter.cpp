#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVIMmiFBDIColorMigration.h"

ZOVMmrFBDIColorMigrationAdapter::ZOVMmrFBDIColorMigrationAdapter() = default;
ZOVMmrFBDIColorMigrationAdapter::~ZOVMmrFBDIColorMigrationAdapter() = default;

HRESULT ZOVMmrFBDIColorMigrationAdapter::GetColorMigration(unsigned char* oMigrate, int* oMode) {
  if (!oMigrate || !oMode) return E_INVALIDARG;
  *oMigrate = 0;
  *oMode = 0;
  return S_OK;
}

ZOVImplementAbstractClass(ZOVMmrFBDIColorMigrationAdapter, BOAImplementation, ZOVBaseUnknown, nullptr);

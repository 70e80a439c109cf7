// Decides by default whether a feature is a volume, from the kind of tool it lies in and the cells
// of its current result.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMf3DBehavior2Adapter.h"

#include "ZOVBody.h"
#include "ZOVMfModel.h"
#include "ZOVMfProcReport.h"
#include "ZOVSpecObject.h"

ZOVMf3DBehavior2Adapter::ZOVMf3DBehavior2Adapter() = default;
ZOVMf3DBehavior2Adapter::~ZOVMf3DBehavior2Adapter() = default;

HRESULT ZOVMf3DBehavior2Adapter::IsAVolume() {
  ZOVSpecObject* feature = ZOVSpecObject::NativeOf(GetImpl());
  ZOVSpecObject* tool = feature ? ZOVMfModel::ToolOf(feature) : nullptr;
  if (!tool || ZOVMfModel::IsSolidTool(tool)) return E_FAIL;
  // A feature without a result has no body here, which counts as no volume rather than as an
  // error.
  ZOVBody* result = ZOVMfNaming::GetBody(GetImpl());
  return result && result->GetNbCells(3) > 0 ? S_OK : E_FAIL;
}

ZOVImplementAbstractClass(ZOVMf3DBehavior2Adapter, BOAImplementation, ZOVIMf3DBehavior2, nullptr);

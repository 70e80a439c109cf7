// Cells answer their visualization through a code extension of the cell class: an edge gives an
// edge representation, other cells none.
#define ZOV_FRAMEWORK_NAME "Visualization"
#include "ZOVI3DGeoVisu.h"

#include <new>

#include "ZOV3DEdgeRep.h"
#include "ZOVClassMacros.h"
#include "ZOVTopology.h"

namespace {

class ZOVCellGeoVisu : public ZOVI3DGeoVisu {
 public:
  explicit ZOVCellGeoVisu(ZOVCell* iCell) : _cell(iCell) {}
  ZOVBaseUnknown* GetImpl(int) override { return _cell; }
  ZOVMetaClass* GetMetaObject() const override { return _cell->GetMetaObject(); }
  ZOVRep* BuildRep() override {
    const ZOVEdge* edge = _cell->GetDimension() == 1 ? dynamic_cast<const ZOVEdge*>(_cell) : nullptr;
    return edge ? new (std::nothrow) ZOV3DEdgeRep(*edge) : nullptr;
  }

 private:
  ZOVCell* _cell;
};

ZOVBaseUnknown* CreateCellGeoVisu(ZOVBaseUnknown* iImpl) {
  ZOVCell* cell = dynamic_cast<ZOVCell*>(iImpl);
  return cell ? new (std::nothrow) ZOVCellGeoVisu(cell) : nullptr;
}

ZOVFillDictionary zovRowGeoVisuCell(ZOVCell::MetaObject(), ZOVI3DGeoVisu::MetaObject(), CreateCellGeoVisu, nullptr, 1,
                                    "CreateZOVI3DGeoVisuZOVCell");

}  // namespace

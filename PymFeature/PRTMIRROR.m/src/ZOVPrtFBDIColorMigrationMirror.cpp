// Colours migrate onto a mirror's result (both answers 1) unless it is a design-intent mirror that
// does not apply to the current solid (both 0).
#include "ZOVIMmiFBDIColorMigration.h"
#include "ZOVIPrtPattern.h"

class ZOVPrtFBDIColorMigrationMirror : public ZOVMmrFBDIColorMigrationAdapter {
  ZOVDeclareClass;

 public:
  HRESULT GetColorMigration(unsigned char* oMigrate, int* oMode) override {
    ZOVIPrtPattern_var mirror(GetImpl());
    if (!mirror) return E_FAIL;
    if (!oMigrate || !oMode) return E_INVALIDARG;
    unsigned char ofCurrentSolid = 0;
    mirror->GetIfPatternOfCurrentSolid(ofCurrentSolid);
    const int migrate = (mirror->GetIfDesignIntent() == 0 || ofCurrentSolid) ? 1 : 0;
    *oMigrate = (unsigned char)migrate;
    *oMode = migrate ? ZOVMmrNodeTypeToBeDeclared : ZOVMmrNodeTypeNone;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtFBDIColorMigrationMirror, BOAImplementation, ZOVMmrFBDIColorMigrationAdapter, "Mirror");
ZOVImplementTIE(ZOVIMmiFBDIColorMigration, ZOVPrtFBDIColorMigrationMirror);

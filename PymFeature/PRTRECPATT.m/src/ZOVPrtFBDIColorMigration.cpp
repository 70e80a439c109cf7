// Colours of a pattern's item migrate onto its copies when the pattern is built in pattern mode
// or patterns the current solid.
#include "ZOVIMmiFBDIColorMigration.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"

class ZOVPrtFBDIColorMigration : public ZOVMmrFBDIColorMigrationAdapter {
  ZOVDeclareClass;

 public:
  HRESULT GetColorMigration(unsigned char* oMigrate, int* oMode) override {
    ZOVIPrtPatternObj_var object(GetImpl());
    ZOVIPrtPattern_var pattern(GetImpl());
    if (!object || !pattern) return E_FAIL;
    if (!oMigrate || !oMode) return E_INVALIDARG;
    unsigned char ofCurrentSolid = 0;
    pattern->GetIfPatternOfCurrentSolid(ofCurrentSolid);
    const int migrate = (object->CheckPatternMode() != 0 || ofCurrentSolid) ? 1 : 0;
    *oMigrate = (unsigned char)migrate;
    *oMode = migrate ? ZOVMmrNodeTypeToBeDeclared : ZOVMmrNodeTypeNone;
    return S_OK;
  }
};

ZOVImplementClassExtending(ZOVPrtFBDIColorMigration, BOAImplementation, ZOVMmrFBDIColorMigrationAdapter, "RectPattern",
                           "CircPattern", "UserPattern");
ZOVImplementTIE(ZOVIMmiFBDIColorMigration, ZOVPrtFBDIColorMigration);

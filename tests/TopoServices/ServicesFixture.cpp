/*
 * Registers a small feature catalogue, opens a part on it and creates blocks and holders from its
 * startups. A block's numbers live in its attributes: Build reads them back, makes a prism from a
 * rectangle and reports a filleted body or a copy as the result. Block therefore stores the
 * attributes before it calls Update, and both creators need the part that SetUp opens.
 */
#include "ServicesFixture.h"

namespace topotest {

ZOVImplementClass(TsBlockExt, DataExtension, ZOVMfSolidGeom, "TsBlock");
ZOVImplementTIE(ZOVISpecObject, TsBlockExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, TsBlockExt);
ZOVImplementTIE(ZOVISlaveGeometry, TsBlockExt);

namespace {
ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }
}  // namespace

int TsBlockExt::Build() {
  ZOVBaseUnknown* self = GetImpl();
  ZOVGeoFactory* f = partfix::FactoryOf(self);
  double x0 = GetDouble(K("X0")), y0 = GetDouble(K("Y0")), z0 = GetDouble(K("Z0"));
  double x1 = GetDouble(K("X1")), y1 = GetDouble(K("Y1")), z1 = GetDouble(K("Z1")), r = GetDouble(K("Radius"));
  ZOVBody* profile = Rectangle(f, x0, y0, x1, y1, z0);
  ZOVBody* prism = nullptr;
  // The prism comes back through the last argument and the report below captures it by reference,
  // so this call has to come first.
  partfix::StorePrismShape(self, f, profile, z1 - z0, prism);
  partfix::StoreResult(self, {}, [&](ZOVTopData* td) {
    // A radius of 0 or less takes the copy branch, so the result still comes from an operator that
    // was given td.
    if (r > 0.0) {
      ZOVListPtrZOVCell edges;
      // EdgeNear compares edge middles, hence the half height: z from 0 to 5 gives 2.5.
      edges.Append(EdgeNear(prism, x1, y1, (z0 + z1) / 2));
      return RunAndTake(ZOVCreateTopEdgeFillet(f, td, prism, edges, r));
    }
    return RunAndTake(ZOVCreateTopCopy(f, td, prism));
  });
  return 0;
}

void ServicesFixture::SetUp() {
  // The text must be registered before OpenPart asks for it by the same name.
  ZOVSpecContainer::RegisterCatalogText("TsServices.feat",
                                        "uses MechMod.feat\n"
                                        "startup TsBlock : MechanicalFormFeature\n"
                                        "  attr X0 real\n  attr Y0 real\n  attr Z0 real\n"
                                        "  attr X1 real\n  attr Y1 real\n  attr Z1 real\n  attr Radius real\n"
                                        "startup TsHolder\n"
                                        "  attr Object object\n  attr Text string\n  attr Real real\n"
                                        "  attr Count integer\n  attr List list:object\n");
  OpenPart({"TsServices.feat"});
}

void ServicesFixture::TearDown() { ReleasePart(); }

ZOVISpecObject_var ServicesFixture::Block(const char* iName, double x0, double y0, double z0, double x1, double y1,
                                          double z1, double iRadius) {
  ZOVISpecObject_var f = _cont->InstanciateStartUp("TsBlock", "");
  EXPECT_TRUE(f != NULL_var);
  partfix::InsertFeature(f, iName, {{"X0", x0}, {"Y0", y0}, {"Z0", z0}, {"X1", x1}, {"Y1", y1}, {"Z1", z1}, {"Radius", iRadius}});
  EXPECT_EQ(0, f->Update(NULL_var));
  return f;
}

ZOVISpecObject_var ServicesFixture::Holder(ZOVBaseUnknown* iObject) {
  ZOVISpecObject_var h = _cont->InstanciateStartUp("TsHolder", "");
  if (iObject) ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(h.get()))->SetSpecObject(K("Object"), iObject, 0);
  return h;
}

}  // namespace topotest

#ifndef ZOVIRmaComputeEffectGraphicMaterial_h
#define ZOVIRmaComputeEffectGraphicMaterial_h
// Asked by the display when it restores an object whose faces show a rendering effect: the object
// makes the effect's graphic material again when it needs it.
#include "ZOVClassMacros.h"

#define ZOVIRmaComputeEffectGraphicMaterial_OPS(X) X(HRESULT, ComputeEffectGraphicMaterial, (), ())
#define ZOVIRmaComputeEffectGraphicMaterial_ALLOPS(X) ZOVIRmaComputeEffectGraphicMaterial_OPS(X)
ZOVDeclareInterface(ZOVIRmaComputeEffectGraphicMaterial, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIRmaComputeEffectGraphicMaterial_OPS, "")

#endif

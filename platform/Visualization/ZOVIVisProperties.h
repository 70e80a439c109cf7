#ifndef ZOVIVisProperties_h
#define ZOVIVisProperties_h
// Graphic properties of a feature: colour, opacity and the like, and which object owns them (a
// feature may show the properties of another one).
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

// Property types.
enum ZOVVisPropertyType { ZOVVPColor = 0, ZOVVPOpacity = 1, ZOVVPInheritance = 11, ZOVVPSymbol = 12 };

// Values of the properties of one type.
struct ZOVVisPropertiesValues {
  int type = -1;  // -1: nothing read
  int red = 255, green = 255, blue = 255;
  int opacity = 255;
  ZOVUnicodeString effectId;  // type 11 of a face: the rendering effect it shows

  void GetColor(int& oRed, int& oGreen, int& oBlue) const {
    oRed = red, oGreen = green, oBlue = blue;
  }
  void SetEffectID(const ZOVUnicodeString& iId) { effectId = iId; }
  const ZOVUnicodeString& GetEffectID() const { return effectId; }
};

class ZOVIVisProperties;
typedef ZOVIVisProperties ZOVIVisPropertiesAbstract;

#define ZOVIVisProperties_OPS(X)                                                                           \
  /* Reads the properties of that type (iArgument: the geometry kind, 1 for the whole feature). */        \
  X(HRESULT, GetPropertiesAtt,                                                                            \
    (ZOVVisPropertiesValues & oValues, int iType, int iArgument, int iFlag1, int iFlag2),                 \
    (oValues, iType, iArgument, iFlag1, iFlag2))                                                          \
  X(HRESULT, SetPropertiesAtt,                                                                            \
    (const ZOVVisPropertiesValues& iValues, int iType, int iArgument, int iFlag1, int iFlag2),            \
    (iValues, iType, iArgument, iFlag1, iFlag2))                                                          \
  /* The object whose properties this one shows for the action (one reference), or null. */             \
  X(ZOVIVisPropertiesAbstract*, GetPropertyOwner, (int iAction, int iArgument, unsigned int iFlag),       \
    (iAction, iArgument, iFlag))                                                                          \
  /* The property type this object holds (ZOVVisPropertyType), and its change. */                         \
  X(int, GetPropertyType, (), ())                                                                         \
  X(HRESULT, SetPropertyType, (int iType), (iType))                                                       \
  /* Takes the properties of that type back to their defaults. */                                         \
  X(HRESULT, ResetPropertiesAtt, (int iType, int iArgument, int iFlag1, int iFlag2),                      \
    (iType, iArgument, iFlag1, iFlag2))
#define ZOVIVisProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVisProperties_OPS(X)
ZOVDeclareInterface(ZOVIVisProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVisProperties_OPS, "")

// The host's properties of a 3D geometrical element: values kept per type with the object, the
// object owning its own properties. Answered by every body and set.
class ZOV_EXPORT ZOVEGeom3DVisProperties : public virtual ZOVIVisProperties {
  ZOVDeclareClass;

 public:
  ZOVEGeom3DVisProperties();
  ~ZOVEGeom3DVisProperties() override;
  HRESULT GetPropertiesAtt(ZOVVisPropertiesValues& oValues, int iType, int iArgument, int iFlag1, int iFlag2) override;
  HRESULT SetPropertiesAtt(const ZOVVisPropertiesValues& iValues, int iType, int iArgument, int iFlag1,
                           int iFlag2) override;
  ZOVIVisPropertiesAbstract* GetPropertyOwner(int iAction, int iArgument, unsigned int iFlag) override;
  int GetPropertyType() override { return _type; }
  HRESULT SetPropertyType(int iType) override {
    _type = iType;
    return S_OK;
  }
  HRESULT ResetPropertiesAtt(int iType, int iArgument, int iFlag1, int iFlag2) override;

 private:
  int _type = ZOVVPColor;
  ZOVVisPropertiesValues _values[2];  // colour, opacity
};

#endif

/*
 * Declares the creation operations that the part's container offers under ZOVIPrtPrivateFactory.
 * No operation takes a container argument, and all but InitializePropagationFactory hand back a
 * feature handle. Each is an override, so a signature changed here but not in the interface no
 * longer compiles.
 */
#ifndef ZOVPrtPrivateFactory_h
#define ZOVPrtPrivateFactory_h
// The part's private factory: a data extension of the part's container ("ZOVPrtCont") that is its
// own ZOVIPrtPrivateFactory. No state; its operations do not open the catalog first.
#include "ZOVClassMacros.h"
#include "ZOVIPrtPrivateFactory.h"

class ZOVPrtPrivateFactory : public virtual ZOVIPrtPrivateFactory {
  ZOVDeclareClass;

 public:
  ZOVPrtPrivateFactory();
  ~ZOVPrtPrivateFactory() override;

  // The hole overloads differ in how the position is given: by a point element, by coordinates
  // with two references, not at all, or by coordinates alone. This form and the last both take
  // four arguments, so only the type of the first one, feature or ZOVMathPoint, selects between
  // them.
  ZOVISpecObject_var CreateHole(const ZOVISpecObject_var& iPointElement, const ZOVISpecObject_var& iSupport,
                                const ZOVISpecObject_var& iDirection, int iOnSupport) override;
  ZOVISpecObject_var CreateHole(const ZOVMathPoint& iPoint, const ZOVISpecObject_var& iFirstReference,
                                const ZOVISpecObject_var& iSecondReference, const ZOVISpecObject_var& iSupport,
                                const ZOVISpecObject_var& iDirection) override;
  ZOVISpecObject_var CreateHole(const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection) override;
  ZOVISpecObject_var CreateHole(const ZOVMathPoint& iPoint, const ZOVISpecObject_var& iSupport,
                                const ZOVISpecObject_var& iDirection, int iOnSupport) override;
  // Both lists are passed by pointer; ZOVPrtFAutoFillet::CreateAutoFillet reads a null list as an
  // empty one.
  ZOVISpecObject_var CreateAutoFillet(const ZOVListValZOVISpecObject_var* iFaces, double iRoundRadius,
                                      double iFilletRadius, const ZOVListValZOVISpecObject_var* iSlivers,
                                      const ZOVISpecObject_var& iPartElement, const ZOVISpecObject_var& iDestination,
                                      int iContext) override;
  ZOVISpecObject_var CreateDraftDefault() override;
  ZOVISpecObject_var CreateDraft() override;
  // The bounds in brackets are not enforced by the language: each array must hold at least three
  // doubles.
  ZOVISpecObject_var CreateSkt2DWire(const double iOrigin[3], const double iFirstDirection[3],
                                     const double iSecondDirection[3], int iMode) override;
  void InitializePropagationFactory() override;
  ZOVISpecObject_var CreateAutoDraft(const ZOVListValZOVISpecObject_var* iFaces, double iMainAngle, int iOption,
                                     const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iDestination) override;
  ZOVISpecObject_var CreateThreadAna() override;
  ZOVISpecObject_var CreateThreadAnaSurface() override;
  ZOVISpecObject_var CreateThreadAnaPseudoBody() override;
  ZOVISpecObject_var CreateDefeaturing(int iFlag) override;
  ZOVISpecObject_var CreateDefeaturingFilter(const ZOVUnicodeString& iTypeName) override;
  ZOVISpecObject_var CreateCornerVertex() override;
  ZOVISpecObject_var CreateCornerSetback() override;
  // Both arguments are non-const references, so the caller must pass variables and expect their
  // values to change.
  ZOVISpecObject_var CreateCloseSurface(ZOVISpecObject_var& ioElement, unsigned char& ioStampConfiguration) override;
  ZOVISpecObject_var CreateSplit(const ZOVISpecObject_var& iElement, int iSplitType) override;
  ZOVISpecObject_var CreateVolumeDefeaturing(int iFlag) override;
  ZOVISpecObject_var CreateBoolean(ZOVISpecObject_var& ioFirstElement, ZOVISpecObject_var& ioSecondElement,
                                   unsigned char iFlag) override;
};

#endif

#ifndef ZOVPrtFBase_h
#define ZOVPrtFBase_h
// Common base of the creation classes that hold no data, and the start-up services every creation
// shares: instantiation of a start-up of a catalog in the container (empty client text unless
// given), start-up lookup, and the generic start-ups of "MechMod.feat" a type derives from.
// Creation objects live on the stack of one factory operation.
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVISpecObject.h"
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVPrtFBase {
 public:
  ZOVPrtFBase() = default;
  virtual ~ZOVPrtFBase() = default;

  // New instance of the start-up through the container's ZOVITeskFeatureFactory, the catalog opened
  // in the container first (a creation's start-ups are found whichever factory reaches it); NULL_var
  // when the container has no feature factory or the open catalogs do not hold the type.
  static ZOVISpecObject_var Instanciate(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                        const ZOVUnicodeString& iClientId = "",
                                        const ZOVUnicodeString& iCatalog = "Pym.feat");
  // The start-up of the type in the catalog; NULL_var when the container has no feature factory or
  // the catalog does not hold it.
  static ZOVISpecObject_var LookUpStartUp(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                          const ZOVUnicodeString& iCatalog = "Pym.feat");
  // Generic start-ups of "MechMod.feat" ("MfFormFeature", "MfContextualFeature", "MfInternalFeature",
  // "MfShapeFeature", "MfGeom3D"): looked up first; when missing, the container's
  // ZOVIMechanicalStartUpsFactory provides them (the host's null-pointer error when the container
  // does not answer it). Returns the generic start-up.
  static ZOVISpecObject_var MakeSureOfGenericStartUp(const ZOVIContainer_var& iContainer,
                                                     const ZOVUnicodeString& iGenericType);
  // A feature whose type has the attribute "ColorMode" gets the part's surface colour option there
  // (0 when the "Part" settings cannot be read).
  static void SetSurfaceColorMode(const ZOVISpecObject_var& iFeature);

  // The insertion operation of a new feature: started and handed the feature when the host gives
  // one, ended when the scope is left, also through an error (the half-made feature stays in the
  // tree, and no insertion is left open).
  class InsertionScope {
   public:
    explicit InsertionScope(const ZOVISpecObject_var& iFeature);
    ~InsertionScope();
    InsertionScope(const InsertionScope&) = delete;
    InsertionScope& operator=(const InsertionScope&) = delete;

   private:
    ZOVIMmiInsertionOperation_var _operation;
  };
};

#endif

#ifndef ZOVPrtShapeBuilder_h
#define ZOVPrtShapeBuilder_h
// Root of the builders: the objects that compute a solid feature's result. A feature object
// (ZOVPrtShapeImpl) creates one builder in its constructor, owns it, deletes it in its destructor
// and forwards its build, shape-only build and fast-run queries to it.
//
// Every operation has a neutral default: a builder that overrides nothing builds nothing and
// answers 0. The build services (ZOVIMbiBuildServices) exist only between the feature's
// BeginFastRun and EndFastRun.
#include "ZOVDynBoolean.h"
#include "ZOVIMbiBuildServices.h"
#include "ZOVUnicodeString.h"

class ZOVSoftwareConfiguration;

class ZOV_EXPORT ZOVPrtShapeBuilder {
 public:
  ZOVPrtShapeBuilder();
  // Copies the type name; build services are not shared.
  ZOVPrtShapeBuilder(const ZOVPrtShapeBuilder& iOther);
  ZOVPrtShapeBuilder& operator=(const ZOVPrtShapeBuilder&) = delete;
  // Releases the build services still held.
  virtual ~ZOVPrtShapeBuilder();

  // Creates the build services when none are held (the first ones are kept); 0.
  virtual HRESULT CreateBuildServices();
  // Releases the build services when held; 0.
  virtual HRESULT ReleaseBuildServices();
  // Build of a feature whose boolean type is 0, given the feature's type name: 0, builds nothing.
  virtual int BuildByTypeName(ZOVUnicodeString iTypeName);
  // Build with the feature's boolean type (1 add, 3 remove, ...): 0, builds nothing.
  virtual int Build(ZOVDynBooleanType iType);
  // Type-name hook: the feature object hands its type name over (TransmitTypeName); does nothing.
  virtual void InitSpecification(const ZOVUnicodeString& iTypeName);
  // Shape-only build: boolean type, partial-run flag (0 build, 1 preview), the configuration in/out
  // (may be null). 0, builds nothing.
  virtual int BuildShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration);
  // Fast-run tests of the feature's implicit boolean, by the feature's type name: false.
  virtual int IsFastRunActivableForTheFeature(const ZOVUnicodeString& iTypeName);
  virtual int IsFastRunActivableForTheFeatureImplicitBoolean(const ZOVUnicodeString& iTypeName);

  // Combined test: true when the test by type name or, failing it, the second test answers true;
  // returns 0.
  HRESULT IsImplicitBooleanFastRunActivable(const ZOVUnicodeString& iTypeName, int& oActivable);

  // The build services held (borrowed), or null.
  ZOVIMbiBuildServices* GetBuildServices() const { return _buildServices; }
  const ZOVUnicodeString& GetTypeName() const { return _typeName; }

 protected:
  ZOVUnicodeString _typeName;

 private:
  ZOVIMbiBuildServices* _buildServices = nullptr;  // one reference when set
};

#endif

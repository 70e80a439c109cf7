#ifndef ZOVCloneManager_h
#define ZOVCloneManager_h
// Copies of geometric objects into a geometry factory: objects are added, Run makes their images
// in the target factory, and each image is read back from its original. Planes are copied (their
// plane and limits); an object of another kind gets no image.
#include <map>

#include "ZOVGeometry.h"

class ZOVGeoFactory;

class ZOV_EXPORT ZOVCloneManager {
 public:
  explicit ZOVCloneManager(ZOVGeoFactory* iTarget);
  ~ZOVCloneManager();
  ZOVCloneManager(const ZOVCloneManager&) = delete;
  ZOVCloneManager& operator=(const ZOVCloneManager&) = delete;

  // E_INVALIDARG for a null object.
  HRESULT Add(ZOVGeometry* iObject);
  // The images of the objects added since the last run, made in the target factory.
  void Run();
  // The image of an object added and run (owned by the target factory), or null.
  ZOVGeometry* ReadImage(ZOVGeometry* iObject) const;

 private:
  ZOVGeoFactory* _target;
  std::map<ZOVGeometry*, ZOVGeometry_var> _objects;  // the originals added, held
  std::map<ZOVGeometry*, ZOVGeometry*> _images;      // original → image, once run
};

#endif

#ifndef ZOVMappingOperator_h
#define ZOVMappingOperator_h
// How a material's texture is laid on the faces it shows: for the vertices of one primitive of a
// tessellated face, their texture coordinates (u, v, w). Reference counted: made with one
// reference, kept by the material that holds it.
#include "ZOVTypes.h"

class ZOVBaseUnknown;

class ZOV_EXPORT ZOVMappingOperator {
 public:
  ZOVMappingOperator() = default;

  void AddRef() { ++_refs; }
  void Release() {
    if (--_refs <= 0) delete this;
  }

  // iVertices: three coordinates a vertex, iCount vertices; oTexture: three a vertex. The base
  // operator writes nothing.
  virtual void ComputeTextureCoordinates(const float* iVertices, int iCount, float* oTexture);
  // The same with the primitive's owner (the face cell the primitive was made from); iNormals,
  // iStrip, iFans and iFlags are the tessellation's and are not read by the operators here. The
  // base operator calls the form without owner.
  virtual void ComputeTextureCoordinates(const float* iVertices, int iCount, const float* iNormals, int iStrip,
                                         int iFans, int iFlags, float* oTexture, ZOVBaseUnknown* iOwner);
  // The same over a whole mesh, vertex by vertex: the base operator calls the first form.
  virtual void ComputeTextureCoordinates(const float* iVertices, const float* iNormals, int iCount,
                                         float* oTexture);
  // 1 when the operator wants the face's own (u, v) parameters in the mesh: 0 here.
  virtual int NeedUVMesh() const { return 0; }
  // Tells the materials holding the operator that its mapping changed: its change stamp moves on,
  // so a material comparing stamps lays its texture again.
  virtual void SendMaterialNotification() { ++_stamp; }
  // Gives up the maker's reference (the operator goes with the last one).
  virtual void Destroy() { Release(); }
  int GetChangeStamp() const { return _stamp; }

 protected:
  virtual ~ZOVMappingOperator() = default;

 private:
  ZOVMappingOperator(const ZOVMappingOperator&) = delete;
  ZOVMappingOperator& operator=(const ZOVMappingOperator&) = delete;
  int _refs = 1;
  int _stamp = 0;
};

#endif

#ifndef ZOVMathGridOfVectors_h
#define ZOVMathGridOfVectors_h
// A two-dimensional grid of vectors, indexed (i, j) from 0, i along the first direction.
#include <vector>
#include "ZOVMathVector.h"

class ZOV_EXPORT ZOVMathGridOfVectors {
 public:
  ZOVMathGridOfVectors() = default;
  ZOVMathGridOfVectors(int iNb1, int iNb2) { SetNumberOfElements(iNb1, iNb2); }

  // Resizes the grid; every vector becomes null. Negative sizes count as 0.
  void SetNumberOfElements(int iNb1, int iNb2);
  void GetNumberOfElements(int& oNb1, int& oNb2) const { oNb1 = _nb1; oNb2 = _nb2; }
  int GetFirstSize() const { return _nb1; }
  int GetSecondSize() const { return _nb2; }
  // E_INVALIDARG outside the grid.
  HRESULT SetVector(int i, int j, const ZOVMathVector& iVector);
  // The null vector outside the grid.
  ZOVMathVector GetVector(int i, int j) const;
  HRESULT GetVector(int i, int j, ZOVMathVector& oVector) const;

 private:
  int _nb1 = 0, _nb2 = 0;
  std::vector<ZOVMathVector> _v;
};

#endif

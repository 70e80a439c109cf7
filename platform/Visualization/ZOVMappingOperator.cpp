/*
 * Both longer forms pass only vertices, count and output on to the short virtual form, so an
 * operator that overrides that one alone changes the result of all three.
 */
#include "ZOVMappingOperator.h"

void ZOVMappingOperator::ComputeTextureCoordinates(const float*, int, float*) {}

void ZOVMappingOperator::ComputeTextureCoordinates(const float* iVertices, int iCount, const float*, int, int, int,
                                                   float* oTexture, ZOVBaseUnknown*) {
  ComputeTextureCoordinates(iVertices, iCount, oTexture);
}

void ZOVMappingOperator::ComputeTextureCoordinates(const float* iVertices, const float*, int iCount,
                                                   float* oTexture) {
  ComputeTextureCoordinates(iVertices, iCount, oTexture);
}

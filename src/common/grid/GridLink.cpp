/*
 * Claims the shared instance when the scene's component wakes.
 */
#include "common/grid/GridLink.h"

void GridLink::Awake()
{
    ClaimInstance(Instance, this);
}

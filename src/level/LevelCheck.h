// Checks, on the art alone, that every candidate path of every level reaches an object.
#pragma once

#include <vector>

#include "engine/Art.h"
#include "engine/Registry.h"

std::vector<eng::Problem> CheckCandidatePaths(const eng::ArtLibrary& art, const eng::Registry& registry);

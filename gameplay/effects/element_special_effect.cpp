#include "gameplay/effects/element_special_effect.h"

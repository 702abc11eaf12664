#include "app/procedure_battle.h"

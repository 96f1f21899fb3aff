#include "host/toolkit/text.h"

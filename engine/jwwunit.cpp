/*
 * Definitions of the base drawing's globals. The entity arrays start empty and the layer and group
 * tables start all zero.
 */
#include "engine/jwwunit.h"

JWWHead JwwHeader;

std::vector<CDataSen> SenArr;
std::vector<CDataEnko> EnkoArr;
std::vector<CDataTen> TenArr;
std::vector<CDataMoji> MojiArr;
std::vector<CDataSolid> SolidArr;
std::vector<CDataBlock> BlockArr;
std::vector<CDataSunpou> SunpouArr;

std::array<uint8_t, 256> LayHasLine{};
std::array<uint8_t, 256> LayHasText{};
std::array<uint8_t, 16> GrpHasLine{};
std::array<uint8_t, 16> GrpHasText{};

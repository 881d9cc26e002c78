namespace eng {
const char* version() { return ZOLVY_VERSION; }
}  // namespace eng

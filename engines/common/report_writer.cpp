#include "report_writer.h"
namespace vd {
ReportWriter::ReportWriter() = default;
ReportWriter::~ReportWriter() = default;
bool ReportWriter::open(const std::string&, std::string*) { return false; }
void ReportWriter::attach(std::FILE*) {}
void ReportWriter::writeItems(std::string_view, std::span<const Item>) {}
void ReportWriter::close() {}
std::string ReportWriter::format(std::string_view, std::span<const Item>) { return {}; }
void ReportWriter::flush() {}
}  // namespace vd

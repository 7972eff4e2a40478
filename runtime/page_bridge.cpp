/*
 * Copies the literal page texts into owned strings and passes each request straight on to the
 * backend. It keeps nothing but a reference to that backend, which therefore has to outlive the
 * bridge.
 */
#include "runtime/page_bridge.h"

#include "runtime/backend.h"

namespace rt {

void PageBridge::define(PageText name, std::initializer_list<PageText> params, PageText body) {
    std::vector<std::string> names;
    names.reserve(params.size());
    for (const PageText& p : params) names.push_back(p.str());
    m_backend.page_define(name.str(), names, body.str());
}

double PageBridge::call(PageText name, std::initializer_list<double> args) {
    return m_backend.page_call(name.str(), std::vector<double>(args));
}

void PageBridge::run(PageText script) { m_backend.page_run(script.str()); }

void PageBridge::set_value(PageText name, double value) { m_backend.page_set_value(name.str(), value); }

}  // namespace rt

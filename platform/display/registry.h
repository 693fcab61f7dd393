#pragma once
// Code classes created by name: the class bound to an art symbol of the same name.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sb {

class Clip;

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;
  void add(const std::string& name, Factory f) { factories_[name] = {std::move(f), name}; }
  // A class whose instances made by name (createClass) show another symbol's art.
  void add(const std::string& name, Factory f, const std::string& symbol) { factories_[name] = {std::move(f), symbol}; }
  template <class T>
  void add(const std::string& name) {
    add(name, [] { return std::make_shared<T>(); });
  }
  bool has(const std::string& name) const { return factories_.count(name) > 0; }
  // A new instance of the named class, or null when no class has that name.
  std::shared_ptr<Clip> make(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second.make();
  }
  // The symbol that instances of the class show when made by name.
  std::string symbolOf(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? name : it->second.symbol;
  }

 private:
  struct Entry {
    Factory make;
    std::string symbol;
  };
  std::map<std::string, Entry> factories_;
};

}  // namespace sb

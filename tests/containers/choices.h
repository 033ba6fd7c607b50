// Where the container model checks take their operations from: a seeded
// generator in the tests, the input bytes in the fuzz targets.
#ifndef TESTS_CONTAINERS_CHOICES_H_
#define TESTS_CONTAINERS_CHOICES_H_

#include <cstddef>
#include <cstdint>
#include <random>

class Choices {
 public:
  virtual ~Choices() = default;
  // False once the operations have run out.
  virtual bool more() = 0;
  // A number in [0, bound).
  // REQUIRES: bound > 0.
  virtual unsigned next(unsigned bound) = 0;
};

// `count` choices from a fixed-seed generator, the same on every machine.
class SeededChoices : public Choices {
 public:
  SeededChoices(std::uint32_t seed, int count) : engine_(seed), left_(count) {}
  bool more() override { return left_-- > 0; }
  unsigned next(unsigned bound) override { return static_cast<unsigned>(engine_() % bound); }

 private:
  std::mt19937 engine_;
  int left_;
};

// Choices read from bytes, two a choice; zeros once the bytes run out.
class ByteChoices : public Choices {
 public:
  ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() override { return next_ < size_; }
  unsigned next(unsigned bound) override {
    unsigned value = 0;
    for (int i = 0; i < 2 && next_ < size_; ++i) {
      value = value << 8 | data_[next_++];
    }
    return value % bound;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

#endif  // TESTS_CONTAINERS_CHOICES_H_

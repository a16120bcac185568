// Standard output as velmora-cli writes it: buffered, written with write(2), and the reason of
// the first failure kept, so that a full disk or a closed pipe is reported in the system's words.
#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace velmora::cli {

class OutputBuffer final : public std::streambuf {
 public:
  explicit OutputBuffer(int fd);
  ~OutputBuffer() override;
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // The system's words for the first write that failed, or empty.
  std::string Problem() const;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  // Writes the buffer out; false once a write has failed.
  bool Drain();
  bool WriteAll(const char* data, std::size_t size);

  int Fd_;
  int Errno_ = 0;
  std::array<char, 65536> Buffer_{};
};

// The reason the output behind out could not be written, when out is an OutputBuffer that knows.
std::string OutputProblem(const std::ostream& out);

}  // namespace velmora::cli

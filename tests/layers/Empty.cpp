// A program that uses nothing: linked with the whole of one library and
// only the libraries that library names, it links only if every symbol the
// library refers to is defined there.
int main() { return 0; }

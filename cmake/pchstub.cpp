// The one source of the targets that exist only to compile the precompiled
// Qt headers that other targets reuse (see QuilloryPch.cmake).
int main()
{
    return 0;
}

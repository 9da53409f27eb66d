; Stand-in for the DOS editor: writes the command tail it was given and the current
; folder to YELTO.OUT in the current folder, then ends. Assembled as a flat .COM image;
; DOS runs it under any name, so tests place it as YELTO.EXE.
        org 100h

start:
        mov ah, 19h             ; current drive, 0 = A:
        int 21h
        add al, 'A'
        mov [drive], al

        mov ah, 47h             ; current folder of the current drive, without "X:\"
        xor dl, dl
        mov si, folder
        int 21h

        mov ah, 3Ch             ; create the result file
        xor cx, cx
        mov dx, outname
        int 21h
        jc fail
        mov bx, ax

        mov dx, tailtag
        mov cx, tailtag_len
        call write
        xor ch, ch
        mov cl, [80h]           ; length of the command tail
        mov dx, 81h
        call write
        mov dx, crlf
        mov cx, 2
        call write

        mov dx, dirtag
        mov cx, dirtag_len
        call write
        mov dx, drive
        mov cx, 3
        call write
        mov di, folder          ; length of the folder text
        xor cx, cx
count:  cmp byte [di], 0
        je counted
        inc di
        inc cx
        jmp count
counted:
        mov dx, folder
        call write
        mov dx, crlf
        mov cx, 2
        call write

        mov ah, 3Eh             ; close
        int 21h
        mov ax, 4C00h
        int 21h
fail:
        mov ax, 4C01h
        int 21h

write:                          ; DS:DX, CX bytes to handle BX
        jcxz .done
        mov ah, 40h
        int 21h
.done:  ret

outname db 'YELTO.OUT', 0
tailtag db 'TAIL='
tailtag_len equ $ - tailtag
dirtag  db 'DIR='
dirtag_len equ $ - dirtag
crlf    db 13, 10
drive   db '?:\'
folder  times 65 db 0
